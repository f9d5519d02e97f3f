-- Demonstration plant: two companies, a deboning line and an industrial
-- line with today's orders, the raw materials of deboning, and the terminal
-- DEMO with a TCP scale, a serial scale and a serial bar-code reader.
-- Dates are set by refresh.sql, which also gives the database user running
-- the setup access to the lines.

insert into zorva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif, cidade, uf) values
    (1, 'Frigorífico Demonstração Ltda', 'Frigo Demonstração', '12.345.678/0001-90', 1234, 'Campo Grande', 'MS'),
    (2, 'Frigorífico Serra Azul S.A.', 'Serra Azul', '98.765.432/0001-10', 4321, 'Rondonópolis', 'MT');

insert into zorva.usuario_empresa (usuario, codigo_empresa) values ('*', 1), ('*', 2);

insert into zorva.config_zorva
    (utiliza_rendimento, versao_controle_estoque, imprimir_etq_quarteio, arquivo_balanca_desossa, ctb_online, gerar_estoque_abate)
values (0, 1, 0, null, 0, null);

-- Stock ----------------------------------------------------------------------

insert into zorva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, especie_relacionada) values
    (10, 'ENTRADA QUARTEIO DESOSSA', 'E'),
    (11, 'ENTRADA RETORNO DESOSSA', 'E');

insert into zorva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values
    (1, 1, 'CÂMARA DE DESOSSA'),
    (2, 1, 'CÂMARA DE DEVOLUÇÃO'),
    (3, 2, 'CÂMARA DE DESOSSA SERRA AZUL');

insert into zorva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, busca) values
    (1, 1, 'RUA 01', '01'),
    (2, 1, 'RUA 02', '02'),
    (3, 3, 'RUA 01', '01');

insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo) values
    (1, 'ETIQUETA ENTRADA DESOSSA', 'S'),
    (2, 'ETIQUETA QUARTEIO', 'S');

insert into zorva_mat.material (codigo_material, descricao, id_layout_exp) values
    (1001, 'QUARTO DIANTEIRO BOVINO', 2),
    (1002, 'QUARTO TRASEIRO BOVINO', 2),
    (1003, 'PONTA DE AGULHA BOVINA', 2),
    (1004, 'RETALHO BOVINO 80/20', 1);

insert into zorva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, peso_bruto, dias_validade)
values
    (1, 101, 'QUARTO DIANTEIRO BOVINO', 1001, 'KG', 95.000, 5),
    (2, 102, 'QUARTO TRASEIRO BOVINO', 1002, 'KG', 85.000, 5),
    (3, 103, 'PONTA DE AGULHA BOVINA', 1003, 'KG', 28.000, 5),
    (4, 104, 'RETALHO BOVINO 80/20', 1004, 'KG', 20.000, 3);

insert into zorva_ven.parametros (codigo_empresa, almoxarifado_devolucao, devolucao) values (1, 2, 1);

-- Slaughter catalogues, families and lots -------------------------------------

insert into zorva_pec.especie_gado (id_especie_gado, descricao) values
    (1, 'BOVINO MACHO'),
    (2, 'BOVINO FÊMEA');

insert into zorva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto) values
    (1, 'MACHO CASTRADO', 'C', 0),
    (2, 'MACHO INTEIRO', 'M', 0),
    (3, 'FÊMEA', 'F', 0);

insert into zorva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) values
    (1, 'PADRÃO'),
    (2, 'DESCLASSIFICADA');

insert into zorva_pec.parametros (codigo_empresa, habilitado_ue) values (1, 0), (2, 0);

insert into zorva_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, sequencia_abate, data_abate) values
    (1, 1, 312, 1, current_date);

insert into zorva_pcp.familia (id_familia, descricao, referencia_rastreabilidade) values
    (1, 'QUARTOS BOVINOS', null),
    (2, 'INDUSTRIALIZADOS BOVINOS', null);

insert into zorva_pcp.familia_materia_prima (id_familia, codigo_material) values
    (1, 1001), (1, 1002), (1, 1003),
    (2, 1004);

insert into zorva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao) values
    (1, 1, 1, 'LOTE PADRÃO DESOSSA', 'P', 'N'),
    (2, 2, 1, 'LOTE PADRÃO DESOSSA', 'P', 'N');

insert into zorva_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) values
    (1, 1), (1, 2), (2, 1), (2, 2);

insert into zorva_pcp.familia_lote (id_parametro_lote, id_familia) values (1, 1), (1, 2), (2, 1);

insert into zorva_pcp.procedencia (id_procedencia, descricao) values
    (1, 'ABATE PRÓPRIO'),
    (2, 'COMPRA DE TERCEIROS');

-- Lines and production parameters ----------------------------------------

insert into zorva_pcp.processo (id_processo, descricao) values
    (1, 'DESOSSA'),
    (2, 'EMBALAGEM');

insert into zorva_pcp.linha_producao
    (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, codigo_fabrica,
     codigo_almoxarifado_producao, id_endereco_almoxarifado, forma_entrada_padrao,
     utiliza_retorno_materia_prima, tp_mov_entrada_retorno_des, id_layout_etq_entrada_desossa,
     exibir_qntd_prog_ent_prod)
values
    (1, 1, 'DESOSSA BOVINOS', 'D', 1, 1, 1, 1, 'B', 1, 11, 1, 1),
    (2, 1, 'INDUSTRIALIZADOS', 'I', 1, 1, 1, 2, 'B', 0, 11, 1, 1),
    (3, 2, 'DESOSSA SERRA AZUL', 'D', 1, 1, 3, 3, 'B', 0, 11, 1, 1);

insert into zorva_pcp.parametros
    (id_parametros, codigo_empresa, controla_producao_terminal, utiliza_controle_paradas,
     tempo_ocioso_ctrl_paradas, utiliza_controle_producao, exige_produto_materia_prima_op,
     hora_inicio_dia, limite_peso_minimo, limite_peso_maximo, pecas_maxima_gancheira,
     tipo_mov_quarteio_entrada, tara_fixa_desossa, tara_carretilha, tara_gancheira)
values
    (1, 1, 0, 0, 10, 1, 1, '05:00', 50, 150, 5, 10, 0, 3.3, 1.5),
    (2, 2, 0, 0, 10, 1, 1, '05:00', 50, 150, 5, 10, 0, 3.3, 1.5);

insert into zorva_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) values
    (1, '00000000', 0),
    (2, '00000000', 1);

-- Terminal DEMO -------------------------------------------------------------
-- Scale frames of the generic decoder: STX, stability character ('E' stable),
-- six weight digits with three implied decimals, CR; e.g. "\x02E012345\r"
-- is 12.345 kg.  The serial devices are paths the demo start script links to
-- its pseudo-terminals.

insert into zorva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, posicao_inicio_seq_pesagem, tamanho_seq_pesagem) values
    (1, 'TOLEDO', 'G', 0, 0, 0),
    (2, 'PRIX', 'G', 0, 0, 0);

insert into zorva_pcp.parametro_balanca
    (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca,
     bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
     caracter_estab, caracter_zerada, inicio_string, fim_string, numero_decimais,
     posicoes_estab, posicoes_peso, tamanho_string, quantidade_verificacao_peso,
     sleep, utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao,
     porta_leitor, tipo_leitor, string_fim_leitor, bits_segundos_leitor, bits_dados_leitor,
     bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,
     terminal_sem_porta_serial, porta_impressora_1)
values
    (1, 1, 'DEMO', 'Balança Demonstração', 'TOLEDO',
     9600, 8, 1, 'NENHUM', 'NENHUM',
     'E', 'O', 2, 13, 3,
     2, 3, 6, 3,
     0, 1, 1,
     '/tmp/zorva-demo/leitor', 'S', E'\r', 9600, 8,
     1, 'NENHUM', 'NENHUM',
     0, '/tmp/zorva-demo/impressora');

insert into zorva_pcp.parametro_balanca_item
    (id_parametro_balanca_item, id_parametro_balanca, id_balanca, descricao_balanca, padrao,
     comunicacao, ip, ip_porta, porta, detectar_porta_serial, protocolo_captura_peso)
values
    (1, 1, 1, 'BALANÇA DE PISO (TCP)', 1, 'I', '127.0.0.1', 9100, null, 0, 0),
    (2, 1, 1, 'BALANÇA DE BANCADA (SERIAL)', 0, 'S', null, null, '/tmp/zorva-demo/balanca', 0, 0);

-- Production tables and orders ---------------------------------------------
-- Today: 5001 and 5002 started by production control, 5003 only planned;
-- yesterday: 5004 concluded.  Industrial line: 5005 running, 5006 stopped.
-- Company 2: 5007 started.

insert into zorva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, id_familia, descricao, data_programacao, situacao, operacao, origem, prioridade)
values
    (5001, 1, 1, 'DESOSSA QUARTOS - TURNO 1', current_date, 'A', 'N', 'P', 1),
    (5002, 1, 1, 'DESOSSA PONTA DE AGULHA', current_date, 'A', 'N', 'P', 2),
    (5003, 1, 1, 'DESOSSA QUARTOS - TURNO 2', current_date, 'P', 'N', 'P', 3),
    (5004, 1, 1, 'DESOSSA QUARTOS - TURNO 1', current_date, 'C', 'N', 'P', 1),
    (5005, 2, 2, 'RETALHO PARA INDUSTRIALIZADOS', current_date, 'A', 'N', 'I', 1),
    (5006, 2, 2, 'RETALHO - LOTE PARADO', current_date, 'A', 'N', 'I', 2),
    (5007, 3, 1, 'DESOSSA QUARTOS SERRA AZUL', current_date, 'A', 'N', 'P', 1);

insert into zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada) values
    (5001, 'A', current_date, null, null),
    (5002, 'A', current_date, null, null),
    (5004, 'A', current_date, current_date, 'Produção Finalizada'),
    (5005, 'A', current_date, null, null),
    (5006, 'S', current_date, null, 'Falta de matéria-prima'),
    (5007, 'A', current_date, null, null);

insert into zorva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, sequencial_produto, id_lote_abate,
     id_parametro_lote, data, data_abate, quantidade, codigo_unidade_medida, situacao, placa, observacao, sif)
values
    (7001, 5001, 1, 1, 1, null, 1, current_date, null, 4000, 'KG', 'P', null, 'Dianteiros da câmara 3.', 1234),
    (7002, 5001, 1, 1, 2, null, 1, current_date, null, 3600, 'KG', 'N', null, null, 1234),
    (7003, 5002, 1, 2, 3, 1, 1, current_date, current_date, 120, 'UN', 'N', 'ABC1D23', 'Entrada por etiqueta de rastreabilidade.', 1234),
    (7004, 5003, 1, 1, 1, null, 1, current_date, null, 2000, 'KG', 'N', null, null, 1234),
    (7005, 5004, 1, 1, 2, null, 1, current_date, null, 3000, 'KG', 'A', null, null, 1234),
    (7006, 5005, 1, 1, 4, null, 1, current_date, null, 1500, 'KG', 'P', null, null, 1234),
    (7007, 5006, 1, 1, 4, null, 1, current_date, null, 500, 'KG', 'N', null, null, 1234),
    (7008, 5007, 2, 1, 1, null, 2, current_date, null, 1000, 'KG', 'N', null, null, 4321);

insert into zorva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) values
    (7001, 1), (7002, 1), (7003, 1);

-- Weighings already made (numbers and times set by refresh.sql).
insert into zorva_pec.pesagem_desossa
    (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, id_especie_gado,
     id_tipificacao_gado, id_qualidade_carcaca, usuario, data_movimento, forma_entrada,
     id_endereco_almoxarifado, tara_carretilha, tara_carretilha_produto, nome_terminal)
select nextval('zorva_pec.sq_pesagem_desossa'), p.numero, p.peso, p.ordem, p.produto, 1,
       1, 1, 'OPERADOR', current_date, 'B',
       1, 3.3, 3.3, 'DEMO'
  from (values (7001, 1, 1,  96.400),
               (7001, 1, 2, 101.250),
               (7001, 1, 3,  93.800),
               (7005, 2, 1,  84.100),
               (7005, 2, 2,  88.650),
               (7006, 4, 1,  21.300),
               (7006, 4, 2,  19.850)) as p(ordem, produto, numero, peso)
 order by p.ordem, p.numero;
