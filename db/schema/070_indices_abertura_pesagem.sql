-- What the weighing screen reads when it opens and when a product is typed,
-- index-backed whatever the size of the order or the years of history.
--
-- The label layouts of an order's materials come from the distinct products
-- the order weighed: with the order's products in an index, they are found
-- by skipping from one product to the next (a handful of index probes),
-- instead of reading every weighing of an order of fifty thousand.
create index if not exists pesagem_desossa_ordem_produto
    on zorva_pec.pesagem_desossa (id_ordem_producao, sequencial_produto);

-- The container suggested for a product is the one of its latest weighing of
-- the day on the line: the product's weighings of the day are a range of this
-- index. Without it the newest-first scan of the whole table went through
-- ten years of history whenever the line had not weighed the product yet
-- that day.
create index if not exists pesagem_desossa_produto_data
    on zorva_pec.pesagem_desossa (sequencial_produto, data_movimento);
