-- Box labels read at the weighing screen.
--
-- A raw-material lot may be production leftover: an order that asks for
-- leftover (ordem_producao.sobra = 1) takes only such boxes, an order that
-- asks for normal production refuses them.
alter table zorva_pcp.parametro_lote add column if not exists sobra_producao integer not null default 0;

-- A label is looked up by its box number in the company's stock; the boxes
-- still in stock are the few among the many a plant keeps for years.
create index if not exists lote_entrada_numero_caixa_estoque on zorva_pcp.lote_entrada (numero_caixa)
    where cancelado = 0 and expedido = 0 and id_item_pedido_lote is null;
