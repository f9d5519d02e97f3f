-- Pallets and grouped lots the demo station can read (echo CODE >
-- var/devices/leitor.in); dates are moved by refresh.sql.
--
-- Forequarters (product 101) come from the hanging line: a pallet whose boxes
-- are all forequarters is a hanging-line pallet.
--   P9711   hanging-line pallet of three forequarters (286.2 kg): in "Leitor e
--           Balança" it waits for the scale and the load is shared among them
--   P9712   pallet of three forequarters: in "Leitor" every box is recorded
--           with its own weight, in one go, and the pallet is taken apart
--   P9713   pallet of three forequarters whose third box lies in a return not
--           yet concluded: refused, none of its boxes is recorded
--   OP00000500100000101  the forequarters of production table 5001 (105 kg
--           in three boxes, two of them on pallet 9714): in "Leitor e Balança"
--           the scale's load becomes a box of its own, the rest stays in stock
--   RP00000971500000101  the forequarters of reception 9715 (95 kg in two boxes)

insert into zorva_ven.linha (sequencial_linha, descricao, origem) values
    (1, 'QUARTOS DE TENDAL', 'T'),
    (2, 'CAIXARIA', 'C');

update zorva_ven.produto set sequencial_linha = case when sequencial_produto = 1 then 1 else 2 end
 where sequencial_produto in (1, 2, 3, 4);

insert into zorva_pcp.pallet (id_pallet, numero_pallet, codigo_empresa) values
    (9711, 'P9711', 1),
    (9712, 'P9712', 1),
    (9713, 'P9713', 1),
    (9714, 'P9714', 1);

insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, codigo_almoxarifado,
     id_endereco_almoxarifado, id_linha_producao, id_tabela_pcp, id_pallet, especie_movimento, liberado,
     expedido, cancelado, data_abate, nome_terminal, usuario_criacao)
select c.id, c.numero, 1, c.peso, 1, current_date - 1, current_date + 5,
       1, 0, 0, 0, 1234, 1,
       1, 1, c.tabela, c.pallet, c.especie, c.liberado,
       0, 0, current_date - 1, 'CAMARA', 'DEMO'
  from (values (90061, '00097111', 96.100, 9711, null, null, 1),
               (90062, '00097112', 94.700, 9711, null, null, 1),
               (90063, '00097113', 95.400, 9711, null, null, 1),
               (90064, '00097121', 97.300, 9712, null, null, 1),
               (90065, '00097122', 93.850, 9712, null, null, 1),
               (90066, '00097123', 95.950, 9712, null, null, 1),
               (90067, '00097131', 96.000, 9713, null, null, 1),
               (90068, '00097132', 94.000, 9713, null, null, 1),
               (90069, '00097133', 95.000, 9713, null, 'DEV', 0),
               (90071, '00097141', 40.000, 9714, 5001, null, 1),
               (90072, '00097142', 35.000, 9714, 5001, null, 1),
               (90073, '00097143', 30.000, null, 5001, null, 1))
       as c(id, numero, peso, pallet, tabela, especie, liberado);

-- Reception 9715: two forequarter boxes received from a partner plant (the
-- database makes a box in stock for each item).
insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, numero_nota)
values (9715, 1, 'E', current_date - 1, '000123');

insert into zorva_ven.item_recepcao_produto
    (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, numero_caixa, codigo_almoxarifado,
     quantidade, peso, peso_bruto, forma_entrada, data_producao, data_validade, data_abate, sif)
values
    (97151, 9715, 1, '00097151', 1, 1, 50.000, 50.000, 'L', current_date - 1, current_date + 5, current_date - 1, 1234),
    (97152, 9715, 1, '00097152', 1, 1, 45.000, 45.000, 'L', current_date - 1, current_date + 5, current_date - 1, 1234);
