-- Each order's count and weight of weighings, kept as rows are written.
--
-- The weighing screen shows, after every weighing, the totals of its order's
-- table and of its day; counting them meant reading every weighing of the
-- day's orders (tens of thousands of index entries on a busy day) for a
-- figure that changed by one piece.  The totals are kept here instead, by
-- statement triggers on the weighings, in the same transaction as the rows
-- they count: a rolled-back weighing never counted, a reversal takes its
-- piece off.  The stations that write an order's weighings already take
-- turns on its numbering lock, so the order's total row adds no wait.
--
-- Loads that switch triggers off (session_replication_role = replica) must
-- rebuild the rows afterwards: zorva_pec.recalcula_pesagem_desossa_total().

create table zorva_pec.pesagem_desossa_total (
    id_ordem_producao integer primary key,
    quantidade        bigint  not null default 0,
    peso              numeric not null default 0
);

create function zorva_pec.pesagem_desossa_total_insere() returns trigger
language plpgsql as $$
begin
    insert into zorva_pec.pesagem_desossa_total as t (id_ordem_producao, quantidade, peso)
    select n.id_ordem_producao, count(*), coalesce(sum(n.peso), 0)
      from novas n
     group by n.id_ordem_producao
     order by n.id_ordem_producao
    on conflict (id_ordem_producao) do update
       set quantidade = t.quantidade + excluded.quantidade,
           peso = t.peso + excluded.peso;
    return null;
end
$$;

create function zorva_pec.pesagem_desossa_total_remove() returns trigger
language plpgsql as $$
begin
    update zorva_pec.pesagem_desossa_total t
       set quantidade = t.quantidade - v.quantidade,
           peso = t.peso - v.peso
      from (select a.id_ordem_producao, count(*) quantidade, coalesce(sum(a.peso), 0) peso
              from antigas a
             group by a.id_ordem_producao) v
     where t.id_ordem_producao = v.id_ordem_producao;
    return null;
end
$$;

-- An update takes the old rows off and adds the new ones; an order whose
-- count and weight come out the same (an update of other columns) is not
-- written at all.
create function zorva_pec.pesagem_desossa_total_altera() returns trigger
language plpgsql as $$
begin
    insert into zorva_pec.pesagem_desossa_total as t (id_ordem_producao, quantidade, peso)
    select m.id_ordem_producao, sum(m.quantidade), coalesce(sum(m.peso), 0)
      from (select a.id_ordem_producao, -1 quantidade, -a.peso peso from antigas a
            union all
            select n.id_ordem_producao, 1, n.peso from novas n) m
     group by m.id_ordem_producao
    having sum(m.quantidade) <> 0 or coalesce(sum(m.peso), 0) <> 0
     order by m.id_ordem_producao
    on conflict (id_ordem_producao) do update
       set quantidade = t.quantidade + excluded.quantidade,
           peso = t.peso + excluded.peso;
    return null;
end
$$;

create function zorva_pec.pesagem_desossa_total_esvazia() returns trigger
language plpgsql as $$
begin
    truncate zorva_pec.pesagem_desossa_total;
    return null;
end
$$;

create function zorva_pec.recalcula_pesagem_desossa_total() returns void
language sql as $$
    delete from zorva_pec.pesagem_desossa_total;
    insert into zorva_pec.pesagem_desossa_total (id_ordem_producao, quantidade, peso)
    select p.id_ordem_producao, count(*), coalesce(sum(p.peso), 0)
      from zorva_pec.pesagem_desossa p
     group by p.id_ordem_producao;
$$;

-- No weighing is written while the triggers are created and the totals
-- counted, so none is missed or counted twice on a plant in use.
lock table zorva_pec.pesagem_desossa in share row exclusive mode;

create trigger pesagem_desossa_total_insere
    after insert on zorva_pec.pesagem_desossa
    referencing new table as novas
    for each statement execute function zorva_pec.pesagem_desossa_total_insere();

create trigger pesagem_desossa_total_remove
    after delete on zorva_pec.pesagem_desossa
    referencing old table as antigas
    for each statement execute function zorva_pec.pesagem_desossa_total_remove();

create trigger pesagem_desossa_total_altera
    after update on zorva_pec.pesagem_desossa
    referencing old table as antigas new table as novas
    for each statement execute function zorva_pec.pesagem_desossa_total_altera();

create trigger pesagem_desossa_total_esvazia
    after truncate on zorva_pec.pesagem_desossa
    for each statement execute function zorva_pec.pesagem_desossa_total_esvazia();

select zorva_pec.recalcula_pesagem_desossa_total();
