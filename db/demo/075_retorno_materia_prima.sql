-- Raw material returns.  The first forequarter weighed into order 7001 came
-- from box 00012051 of the cold store, consumed by that weighing: part of it
-- can be weighed back into stock from "Retornar Matéria-Prima" (read or type
-- 00012051), as a new box whose label the worker prints; the returns of the
-- box never add up to more than its 96.400 kg.  Product 101's boxes get their
-- production label (layout 2 of its material).

insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, codigo_almoxarifado,
     id_endereco_almoxarifado, id_linha_producao, especie_movimento, origem, liberado, bloqueado,
     expedido, cancelado, data_abate, nome_terminal, usuario_criacao)
values
    (90051, '00012051', 1, 96.400, 1, current_date - 1, current_date + 5,
     1, 0, 0, 0, 1234, 1,
     1, 1, 'E', 'RP', 1, 0,
     0, 1, current_date - 1, 'CAMARA', 'DEMO');

update zorva_pec.pesagem_desossa
   set id_lote_entrada = 90051
 where id_ordem_producao = 7001 and numero = 1;

update zorva_ven.produto set imprimir_etiqueta_producao = 1 where codigo_produto = 101;
