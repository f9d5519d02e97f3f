-- Materials received in a reception (besides its product items): an order
-- bound to a reception only takes raw material that arrived in it, either as
-- a product item or as one of these materials.
create table zorva_ven.item_recepcao_material (
    id_item_recepcao_material integer primary key,
    id_recepcao_produto       integer not null references zorva_ven.recepcao_produto,
    codigo_material           integer not null references zorva_mat.material,
    quantidade                numeric(14,3)
);
create index item_recepcao_material_recepcao on zorva_ven.item_recepcao_material (id_recepcao_produto, codigo_material);
