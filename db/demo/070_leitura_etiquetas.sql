-- Labels the demo station can read (the simulated reader sends any of them:
-- echo CODE > var/devices/leitor.in). Dates are moved by refresh.sql.
--
-- Box labels of 8 digits (the layout of 8), for the forequarter order 7001:
--   00012001 .. 00012006  forequarters in stock, read and weighed
--   00012007              a hindquarter (order 7002 does not read labels)
--   00012011              already weighed at deboning ("Etiqueta já lida na Desossa!")
--   00012012              expired yesterday, on a line that refuses expired raw material
--   00012013              blocked by production control
--   00012014              in a return not yet concluded
-- Hook racks (label "G" + rack, read in "Leitor"):
--   G1                    three forequarter boxes 00012021-00012023, weighed in one go
--   G2                    three boxes whose second was already weighed: none is consumed
-- Slaughter records 101-104 of lot 312 (yesterday). The tips order 7003 supplies
-- sales orders to the European Union and to China: the stricter of the two
-- asks a PH from 5.50 to 5.80 and animals of 12 to 30 months. Carcass 101 meets
-- both; 102 was not classified exportable at its PH reading (6.20); 103 is
-- over 36 months; 104 has no PH reading.

insert into zorva_pcp.gancheira (id_gancheira, data_montagem, usuario_montagem) values
    (1, current_date, 'DEMO'),
    (2, current_date, 'DEMO');

insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, codigo_almoxarifado,
     id_endereco_almoxarifado, id_linha_producao, id_gancheira, especie_movimento, liberado, bloqueado,
     expedido, cancelado, data_abate, nome_terminal, usuario_criacao)
select c.id, c.numero, c.produto, c.peso, 1, current_date - 1, current_date + 5,
       1, 0, 0, 0, 1234, 1,
       1, 1, c.gancheira, c.especie, c.liberado, c.bloqueado,
       0, 0, current_date - 1, 'CAMARA', 'DEMO'
  from (values (90001, '00012001', 1, 96.250, null, null, 1, 0),
               (90002, '00012002', 1, 94.800, null, null, 1, 0),
               (90003, '00012003', 1, 97.150, null, null, 1, 0),
               (90004, '00012004', 1, 95.600, null, null, 1, 0),
               (90005, '00012005', 1, 98.020, null, null, 1, 0),
               (90006, '00012006', 1, 93.940, null, null, 1, 0),
               (90007, '00012007', 2, 86.300, null, null, 1, 0),
               (90011, '00012011', 1, 95.500, null, null, 1, 0),
               (90012, '00012012', 1, 96.800, null, null, 1, 0),
               (90013, '00012013', 1, 94.100, null, null, 1, 1),
               (90014, '00012014', 1, 95.900, null, 'DEV', 0, 0),
               (90021, '00012021', 1, 31.200, 1, null, 1, 0),
               (90022, '00012022', 1, 30.450, 1, null, 1, 0),
               (90023, '00012023', 1, 32.100, 1, null, 1, 0),
               (90031, '00012031', 1, 30.900, 2, null, 1, 0),
               (90032, '00012032', 1, 31.700, 2, null, 1, 0),
               (90033, '00012033', 1, 29.800, 2, null, 1, 0))
       as c(id, numero, produto, peso, gancheira, especie, liberado, bloqueado);

select setval('zorva_pcp.sq_lote_entrada', greatest((select last_value from zorva_pcp.sq_lote_entrada), 90100));

-- The weighed boxes: yesterday's concluded order 7005 took them.
insert into zorva_pec.pesagem_desossa
    (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, id_especie_gado,
     id_tipificacao_gado, id_qualidade_carcaca, usuario, data_movimento, forma_entrada,
     id_endereco_almoxarifado, id_lote_entrada, nome_terminal)
select nextval('zorva_pec.sq_pesagem_desossa'), 2 + row_number() over (order by l.id_lote_entrada), l.peso,
       7005, l.sequencial_produto, 1, 1, 1, 'OPERADOR', current_date, 'L', 1, l.id_lote_entrada, 'DEMO'
  from zorva_pcp.lote_entrada l
 where l.id_lote_entrada in (90011, 90032);

-- The blocked box and why.
insert into zorva_pcp.historico_bloqueio_lote_entrada (id_historico_bloqueio, id_lote_entrada, usuario, motivo) values
    (1, 90013, 'QUALIDADE', 'AGUARDANDO ANÁLISE MICROBIOLÓGICA');

-- Line 1 refuses expired raw material.
update zorva_pcp.linha_producao set bloqueia_materia_prima_vencida = 1 where id_linha_producao = 1;

-- The slaughter floor of lot 312.
insert into zorva_pec.idade (id_idade, descricao, meses_inicio, meses_fim) values
    (1, 'DE 24 A 30 MESES', 24, 30),
    (2, 'ACIMA DE 36 MESES', 36, 48);

insert into zorva_pec.dia (id_dia, dia) values (1, 214);

insert into zorva_pec.registro_abate
    (id_registro_abate, id_lote_abate, id_carcaca_pesagem, id_endereco_almoxarifado, data_abate, sequencia_abate,
     numero_brinco, id_dia, id_especie, id_tipificacao, id_qualidade, id_idade, resultado_classificacao,
     procedencia_final, procedencia_final_b)
values
    (101, 1, 501, 1, current_date - 1, 1, 'BR000101', 1, 1, 1, 1, 1, 'EX', 1, 1),
    (102, 1, 502, 1, current_date - 1, 2, 'BR000102', 1, 1, 1, 1, 1, 'EX', 1, 1),
    (103, 1, 503, 1, current_date - 1, 3, 'BR000103', 1, 2, 3, 1, 2, 'NR', 1, 1),
    (104, 1, 504, 1, current_date - 1, 4, 'BR000104', 1, 1, 2, 1, 1, 'EX', 1, 1);

insert into zorva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) values (7003, 1);

-- The markets of the tips order and what they ask of a carcass.
update zorva_pec.destino_abate
   set ph = 1, modelo_rastreabilidade = 'B', minimo_ph = 5.40, maximo_ph = 5.80, minimo_ph_maturado = 5.40, maximo_ph_maturado = 6.00,
       exigencia_cronologia = 1, mes_minino_cronologia = 0, mes_maximo_cronologia = 30
 where id_destino_abate = 2;

insert into zorva_pec.destino_abate
    (id_destino_abate, descricao, sigla, mercado_interno, tipo_destino, imprime_etiqueta, ph, minimo_ph, maximo_ph,
     minimo_ph_maturado, maximo_ph_maturado, exigencia_cronologia, mes_minino_cronologia, mes_maximo_cronologia)
values
    (4, 'CHINA', 'CN', 0, 'E', 0, 1, 5.50, 5.90, 5.50, 6.10, 1, 12, 36);

insert into zorva_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate, descricao) values
    (702, 1, 2, 'PONTA DE AGULHA - HAMBURGO'),
    (703, 1, 4, 'PONTA DE AGULHA - XANGAI');

insert into zorva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade, id_ordem_venda) values
    (502, 5002, 3, 60, 702),
    (503, 5002, 3, 60, 703);

-- PH read when chamber 3 opened this morning after 36 hours.
insert into zorva_mat.camara (id_camara, codigo_empresa, numero_camara, descricao) values
    (3, 1, 3, 'CÂMARA DE RESFRIAMENTO 3');

insert into zorva_pec.historico_abertura_camara
    (id_historico_abertura_camara, id_camara, data_fechamento_camara, data_abertura_camara, maturacao)
values
    (1, 3, current_date - interval '30 hours', current_date + interval '6 hours', 0);

insert into zorva_pec.item_historico_abertura_camara
    (id_item_historico_abertura_camara, id_historico_abertura_camara, id_registro_abate, resultado_classificacao, valor_ph)
values
    (1, 1, 101, 'EX', 5.62),
    (2, 1, 102, 'NE', 6.20),
    (3, 1, 103, 'EX', 5.71);
