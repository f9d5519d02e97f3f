-- An order's count and weight of weighings, read from the index alone.
--
-- The weighing screen adds up, after every weighing, the weighings and the
-- weight of the orders of its table and of its day; the order's index also
-- carries the weight, so each order's rows are counted and summed from the
-- index without a visit to the table (an order of fifty thousand weighings
-- is fifty thousand visits otherwise).  Same unique key, one index.

create unique index if not exists pesagem_desossa_ordem_numero_peso
    on zorva_pec.pesagem_desossa (id_ordem_producao, numero) include (peso);
drop index if exists zorva_pec.pesagem_desossa_ordem_numero;
