-- Labels printed when a weighing is confirmed at the demo station.
--
-- Today's first table (5001, orders 7001 and 7002) supplies a sales order of
-- the slaughter destination "MERCADO INTERNO - VAREJO", which prints a label
-- on every weighing (layout 4), and deboning line 1 prints its entry label
-- (layout 1) after every weighing as well.  Both go to the port of the
-- station's printer choice (the simulated printer in ./run.sh).
--
-- Layout 4, the destination's label (parameters LOTE, DATA_PRODUCAO,
-- DATA_ABATE, DIA; lot and day are known only from a slaughter label read,
-- so the label shows the last piece weighed for the destination that day):
--   VAREJO MI - SIF 1234
--   00101 - QUARTO DIANTEIRO BOVINO
--   PECA 0004 PESO LIQ. 95,130 KG
--   PESAGEM dd/mm/yyyy hh24:mi PRODUCAO dd/mm/yyyy
--   LOTE - DIA - ABATE -
-- Layout 1 gains the order's last piece:
--   ULTIMA PECA 0004 - 00101 PESO LIQ. 95,130 KG

insert into zorva_ven.layout_exp (id_layout_exp, descricao, ativo, tipo, prefixo, extensao, novo_layout, sql) values
    (4, 'ETIQUETA DESTINO VAREJO', 'S', 'TXT', 'ETQ', 'TXT', 0,
     'select ''VAREJO MI''::text destino, 1234::numeric sif, w.codigo_produto::numeric codigo_produto,'
     || ' w.descricao produto, w.numero::numeric numero, w.peso::numeric peso, w.data_movimento,'
     || ' um.data_producao, coalesce(:LOTE::text, ''-'') lote, coalesce(:DIA::text, ''-'') dia,'
     || ' coalesce(to_char(cast(:DATA_ABATE as timestamp), ''DD/MM/YYYY''), ''-'') abate'
     || ' from (select cast(:DATA_PRODUCAO as timestamp) data_producao) um left join lateral ('
     || ' select p.codigo_produto, p.descricao, d.numero, d.peso, d.data_movimento'
     || ' from zorva_pec.pesagem_desossa d'
     || ' join zorva_pcp.ordem_producao o on o.id_ordem_producao = d.id_ordem_producao'
     || ' join zorva_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp'
     || ' join zorva_ven.produto p on p.sequencial_produto = d.sequencial_produto'
     || ' where cast(t.data_programacao as date) = cast(um.data_producao as date)'
     || ' and exists (select 1 from zorva_pcp.item_tabela_pcp i'
     || ' join zorva_ven.ordem_venda v on v.id_ordem_venda = i.id_ordem_venda'
     || ' where i.id_tabela_pcp = o.id_tabela_pcp and v.id_destino_abate = 3)'
     || ' order by d.id_pesagem_desossa desc limit 1) w on true');

insert into zorva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo, descricao) values
    (105, 1, 5, 0, 'ULTIMA PECA'),
    (401, 4, 1, 0, 'DESTINO'),
    (402, 4, 2, 0, 'PRODUTO'),
    (403, 4, 3, 0, 'PECA E PESO'),
    (404, 4, 4, 0, 'DATAS'),
    (405, 4, 5, 0, 'ABATE');

insert into zorva_ven.layout_exp_campo
    (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome, elimina_espaco_vazio)
values
    (1051, 105, 1, 'F', null, null, 'ULTIMA PECA ', 'ROTULO', 0),
    (1052, 105, 2, 'V', 'FM0000', null, 'ULTIMA_PECA', 'PECA', 0),
    (1053, 105, 3, 'F', null, null, ' - ', 'SEPARADOR', 0),
    (1054, 105, 4, 'V', 'FM00000', null, 'PRODUTO_PECA', 'PRODUTO', 0),
    (1055, 105, 5, 'F', null, null, ' PESO LIQ. ', 'ROTULO', 0),
    (1056, 105, 6, 'V', 'FM999G990D000', null, 'PESO_PECA', 'PESO', 0),
    (1057, 105, 7, 'F', null, null, ' KG', 'UNIDADE', 0),
    (4011, 401, 1, 'V', null, null, 'DESTINO', 'DESTINO', 0),
    (4012, 401, 2, 'F', null, null, ' - SIF ', 'ROTULO', 0),
    (4013, 401, 3, 'V', 'FM0000', null, 'SIF', 'SIF', 0),
    (4021, 402, 1, 'V', 'FM00000', null, 'CODIGO_PRODUTO', 'CODIGO', 0),
    (4022, 402, 2, 'F', null, null, ' - ', 'SEPARADOR', 0),
    (4023, 402, 3, 'V', null, null, 'PRODUTO', 'PRODUTO', 0),
    (4031, 403, 1, 'F', null, null, 'PECA ', 'ROTULO', 0),
    (4032, 403, 2, 'V', 'FM0000', null, 'NUMERO', 'PECA', 0),
    (4033, 403, 3, 'F', null, null, ' PESO LIQ. ', 'ROTULO', 0),
    (4034, 403, 4, 'V', 'FM999G990D000', null, 'PESO', 'PESO', 0),
    (4035, 403, 5, 'F', null, null, ' KG', 'UNIDADE', 0),
    (4041, 404, 1, 'F', null, null, 'PESAGEM ', 'ROTULO', 0),
    (4042, 404, 2, 'V', 'DD/MM/YYYY HH24:MI', null, 'DATA_MOVIMENTO', 'PESAGEM', 0),
    (4043, 404, 3, 'F', null, null, ' PRODUCAO ', 'ROTULO', 0),
    (4044, 404, 4, 'V', 'DD/MM/YYYY', null, 'DATA_PRODUCAO', 'PRODUCAO', 0),
    (4051, 405, 1, 'F', null, null, 'LOTE ', 'ROTULO', 0),
    (4052, 405, 2, 'V', null, null, 'LOTE', 'LOTE', 0),
    (4053, 405, 3, 'F', null, null, ' DIA ', 'ROTULO', 0),
    (4054, 405, 4, 'V', null, null, 'DIA', 'DIA', 0),
    (4055, 405, 5, 'F', null, null, ' ABATE ', 'ROTULO', 0),
    (4056, 405, 6, 'V', null, null, 'ABATE', 'ABATE', 0);

select setval('zorva_ven.sq_layout_exp_registro', (select max(id_layout_exp_registro) from zorva_ven.layout_exp_registro));
select setval('zorva_ven.sq_layout_exp_campo', (select max(id_layout_exp_campo) from zorva_ven.layout_exp_campo));

-- The line's entry label shows the order's last piece too.
update zorva_ven.layout_exp
   set sql = 'select o.id_ordem_producao, p.descricao produto, o.quantidade::numeric programado,'
          || ' o.data, coalesce((select sum(d.peso) from zorva_pec.pesagem_desossa d'
          || ' where d.id_ordem_producao = o.id_ordem_producao), 0)::numeric pesado,'
          || ' u.numero::numeric ultima_peca, u.codigo_produto::numeric produto_peca, u.peso::numeric peso_peca'
          || ' from zorva_pcp.ordem_producao o join zorva_ven.produto p on p.sequencial_produto = o.sequencial_produto'
          || ' left join lateral (select d.numero, d.peso, pp.codigo_produto from zorva_pec.pesagem_desossa d'
          || ' join zorva_ven.produto pp on pp.sequencial_produto = d.sequencial_produto'
          || ' where d.id_ordem_producao = o.id_ordem_producao'
          || ' order by d.numero desc, d.id_pesagem_desossa desc limit 1) u on true'
          || ' where o.id_ordem_producao = :ID_ORDEM_PRODUCAO'
 where id_layout_exp = 1;

update zorva_pcp.linha_producao set localiza_op_said_prod_codbarra = 1 where id_linha_producao = 1;

-- The destination, its sales order and the table item that supplies it.
insert into zorva_pec.destino_abate
    (id_destino_abate, descricao, sigla, mercado_interno, tipo_destino, layout_etiqueta, imprime_etiqueta)
values
    (3, 'MERCADO INTERNO - VAREJO', 'MIV', 1, 'D', 4, 1);

insert into zorva_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate, descricao) values
    (1, 1, 3, 'PEDIDO 1001 - REDE DE SUPERMERCADOS DEMONSTRAÇÃO');

insert into zorva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade, id_ordem_venda) values
    (501, 5001, 1, 4000, 1);
