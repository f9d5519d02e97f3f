-- Traceability labels of the demo (the simulated reader sends any of them:
-- echo CODE > var/devices/leitor.in). A label names a carcass piece:
-- "R", the slaughter record in 13 digits, the band (1 = A, 2 = B) and the
-- piece (3 = forequarter). Quartering labels are not printed at this plant
-- (imprimir_etq_quarteio = 0), so a piece's label is weighed as the box its
-- quartering left in stock, which carries the label's own number:
--   R000000000010113  forequarter of carcass 101, band A: read and weighed
--   R000000000010123  the same carcass, band B
--   R000000000010213 .. R000000000010423  the other carcasses of lot 312
--   R000000000010913  a carcass without a slaughter record nor quartering: refused

-- Codes of 16 characters are whole box numbers.
insert into zorva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values
    (3, 16, 'RASTREABILIDADE');
insert into zorva_pcp.item_parametro_codigo_barras
    (id_item_parametro_codigo_barras, id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
values
    (4, 3, 'NUMERO_CAIXA', 1, 16);

insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, codigo_almoxarifado,
     id_endereco_almoxarifado, id_linha_producao, liberado, bloqueado, expedido, cancelado, data_abate,
     nome_terminal, usuario_criacao)
select 90080 + c.n, 'R' || lpad(c.registro::text, 13, '0') || c.banda || '3', 1, c.peso, 1, current_date - 1,
       current_date + 5, 1, 0, 0, 0, 1234, 1, 1, 1, 1, 0, 0, 0, current_date - 1, 'QUARTEIO', 'DEMO'
  from (values (1, 101, 1, 48.350), (2, 101, 2, 47.900), (3, 102, 1, 46.800), (4, 102, 2, 47.150),
               (5, 103, 1, 51.200), (6, 103, 2, 50.750), (7, 104, 1, 45.600), (8, 104, 2, 45.950))
       as c(n, registro, banda, peso);

insert into zorva_pcp.quarteio
    (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem, peso,
     tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, banda, origem,
     nome_terminal, id_lote_entrada)
select 9100 + le.id_lote_entrada - 90080, 1, 1, 1, r.id_carcaca_pesagem, le.peso, 0, 'DEMO', 1, 'Q', 3,
       r.id_registro_abate, substr(le.numero_caixa, 15, 1)::integer, 'D', 'QUARTEIO', le.id_lote_entrada
  from zorva_pcp.lote_entrada le
  join zorva_pec.registro_abate r on r.id_registro_abate = substr(le.numero_caixa, 2, 13)::integer
 where le.id_lote_entrada between 90081 and 90088;
