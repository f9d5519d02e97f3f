-- A plant that has been working for years, for the benchmarks (run by
-- tools/bench-plant.sh on a database db/setup.sh --demo made):
--
--   psql -v anos=YEARS -v caixas=BOXES_A_DAY -v estoque=BOXES_IN_STOCK -v ordem=ORDER
--        -v na_ordem=N -v ordem_grande=ORDER -v na_ordem_grande=N -f tools/bench-plant.sql
--
-- About a million weighings a year, BOXES_A_DAY boxes a day (the plant keeps
-- every box it ever made), the quartering records of the quarters weighed
-- from their labels, a catalogue of two thousand products, five lines of two
-- companies, thirteen production tables a day; then today's tables, boxes and
-- weighings after the history, as a plant that has been running that long
-- has them. Today's orders ORDER and ORDER_GRANDE (both on line 1) are being
-- weighed, with N weighings each so far. The production boxes nobody weighed
-- are shipped after a week; with BOXES_IN_STOCK above what that leaves, the
-- cold store keeps boxes of the last month up to that many in stock. The
-- secondary indexes are built after the load and the tables analysed.

-- The load writes consistent rows by construction: no foreign-key checks and
-- no numbering trigger per row, and the big tables' secondary indexes are
-- built once at the end (a plant that grew to this size has them compact).
set session_replication_role = replica;
set work_mem = '64MB';
set maintenance_work_mem = '512MB';
set max_parallel_workers_per_gather = 0;
set max_parallel_maintenance_workers = 0;
\o /dev/null

create temp table indices_adiados as
select i.indexrelid::regclass::text nome, pg_get_indexdef(i.indexrelid) definicao
  from pg_index i
 where i.indrelid in ('zorva_pec.pesagem_desossa'::regclass, 'zorva_pcp.lote_entrada'::regclass,
                      'zorva_pcp.quarteio'::regclass)
   and not exists (select from pg_constraint c where c.conindid = i.indexrelid);
select format('drop index %s', nome) from indices_adiados \gexec

-- The plant's catalogue: two thousand more products (cuts, boxes, by-products)
-- beside the demo's raw materials.
insert into zorva_mat.material (codigo_material, descricao, id_layout_exp)
select 2000 + i, 'CORTE BOVINO ' || i, 1 from generate_series(1, 2000) i;
insert into zorva_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, peso_bruto, dias_validade)
select 100 + i, 1000 + i, 'CORTE BOVINO ' || i, 2000 + i, 'KG', 5 + i % 20, 30 from generate_series(1, 2000) i;

-- Three more deboning lines beside the demo's deboning line 1 and industrial
-- line 2; the last one belongs to the second company.
insert into zorva_pcp.linha_producao
    (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, codigo_fabrica,
     codigo_almoxarifado_producao, id_endereco_almoxarifado, forma_entrada_padrao, tp_mov_entrada_retorno_des,
     id_layout_etq_entrada_desossa)
select l, case when l = 13 then 2 else 1 end, 'DESOSSA BOVINOS ' || (l - 9), 'D', 1, 1, 1, 1, 'B', 11, 1
  from generate_series(11, 13) l;

-- A production day: three tables on each deboning line, one on the
-- industrial line.
create temp table grade (slot integer primary key, linha integer, origem varchar(1));
insert into grade
select s, case when s = 12 then 2 when s < 3 then 1 else 10 + s / 3 end, case when s = 12 then 'I' else 'P' end
  from generate_series(0, 12) s;

-- Tables and orders, oldest first; day 0 is today (ids 100000 + days ago * 16
-- + slot; orders 1000000 + (table - 100000) * 4 + n).
insert into zorva_pcp.tabela_pcp
    (id_tabela_pcp, id_linha_producao, id_familia, descricao, data_programacao, situacao, operacao, origem,
     prioridade, data_encerramento)
select 100000 + d * 16 + g.slot, g.linha, case g.origem when 'I' then 2 else 1 end,
       'PRODUÇÃO ' || to_char(current_date - d, 'DD/MM/YYYY') || ' - ' || (g.slot % 3 + 1),
       current_date - d, case when d = 0 then 'A' else 'C' end, 'N', g.origem, g.slot % 3 + 1,
       case when d > 0 then current_date - d + time '16:00' end
  from generate_series(365 * :anos, 0, -1) d
 cross join grade g
 order by d desc, g.slot;

insert into zorva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, motivo_parada, usuario)
select t.id_tabela_pcp, 'A', t.data_programacao + interval '6 hours', t.data_encerramento,
       case when t.data_encerramento is not null then 'Produção Finalizada' end, 'PCP'
  from zorva_pcp.tabela_pcp t
 where t.id_tabela_pcp >= 100000
 order by t.id_tabela_pcp;

insert into zorva_pcp.ordem_producao
    (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, sequencial_produto, id_parametro_lote,
     data, quantidade, codigo_unidade_medida, situacao, sif)
select 1000000 + (t.id_tabela_pcp - 100000) * 4 + n, t.id_tabela_pcp, l.codigo_empresa, 1,
       case when t.origem = 'I' then 4 else n + 1 end, 1, t.data_programacao, 10000, 'KG',
       case when t.situacao = 'C' then 'A' else 'N' end, 1234
  from zorva_pcp.tabela_pcp t
  join zorva_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
 cross join generate_series(0, 2) n
 where t.id_tabela_pcp >= 100000
   and (t.origem <> 'I' or n = 0)
 order by t.id_tabela_pcp, n;
-- The benchmarks' orders: forequarters and hindquarters, being weighed.
update zorva_pcp.ordem_producao set situacao = 'P', quantidade = 50000000
 where id_ordem_producao in (:ordem, :ordem_grande);

-- What each order weighed: 50 to 99 pieces a day in the history (about a
-- million a year), half of that so far today, and the benchmarks' orders.
create temp table plano as
select o.id_ordem_producao, t.id_linha_producao, current_date - o.data::date dia, o.data, o.sequencial_produto,
       pr.peso_bruto peso_base,
       case when o.data < current_date then 50 + (o.id_ordem_producao::bigint * 7919) % 50
            when o.id_ordem_producao = :ordem then :na_ordem
            when o.id_ordem_producao = :ordem_grande then :na_ordem_grande
            else (50 + (o.id_ordem_producao::bigint * 7919) % 50) / 2 end::integer cnt,
       case when t.id_linha_producao = 1 and (t.id_tabela_pcp - 100000) % 16 = 0 then 'DEMO'
            else 'EST' || t.id_linha_producao || '-' || o.id_ordem_producao % 2 end nome_terminal
  from zorva_pcp.ordem_producao o
  join zorva_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp
  join zorva_ven.produto pr on pr.sequencial_produto = o.sequencial_produto
 where o.id_ordem_producao >= 1000000;
create index on plano (dia);
analyze plano;
create temp table dia_total as select dia, sum(cnt)::integer w from plano group by dia;
create index on dia_total (dia);
analyze dia_total;

-- The weighings of days p_de down to p_ate, day by day and, within a day, in
-- the order they were made (the day's orders interleaved). Every third
-- weighing of a day read the label of a box made the day before, as long as
-- the day before made boxes enough.
create function pg_temp.carrega_pesagens(p_de integer, p_ate integer, p_dias integer, p_caixas integer) returns void
language sql as $$
insert into zorva_pec.pesagem_desossa
    (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, id_qualidade_carcaca,
     id_tipificacao_gado, id_especie_gado, id_parametro_lote, usuario, data_movimento, forma_entrada,
     id_lote_entrada, id_endereco_almoxarifado, tara_carretilha, tara_carretilha_produto, nome_terminal)
select nextval('zorva_pec.sq_pesagem_desossa'), w.n, w.peso, w.id_ordem_producao, w.sequencial_produto, 1,
       1 + w.n % 3, 1 + w.n % 2, 1, w.usuario, w.data_movimento,
       case when w.caixa is null then 'B' else 'L' end, w.caixa, 1, w.tara, w.tara, w.nome_terminal
  from generate_series(p_de, p_ate, -1) d
 cross join lateral (
       select x.*,
              case when d < p_dias and x.posicao % 3 = 0 and x.posicao / 3 < p_caixas
                   then 1000000 + (p_dias - d - 1) * p_caixas + x.posicao / 3 end caixa
         from (select p.id_ordem_producao, p.sequencial_produto, s.n, p.nome_terminal,
                      round(p.peso_base * (0.85 + ((p.id_ordem_producao + s.n * 37) % 31) / 100.0), 3) peso,
                      'OPERADOR' || p.id_linha_producao usuario,
                      case when d = 0 then localtimestamp(0) - (p.cnt - s.n + 1) * interval '1 second'
                           else p.data + interval '6 hours' + (s.n - 1) * (interval '10 hours' / p.cnt) end data_movimento,
                      case when p.sequencial_produto in (1, 2) then 3.3 else 0 end tara,
                      row_number() over (order by s.n, p.id_ordem_producao) - 1 posicao
                 from pg_temp.plano p
                cross join generate_series(1, p.cnt) s(n)
                where p.dia = d
                order by s.n, p.id_ordem_producao) x) w
$$;

-- The boxes made on days p_de down to p_ate, p_caixas a day: as many as the
-- next day's weighings read were consumed (cancelled) by them; the others
-- are production boxes, shipped after a week.
create function pg_temp.carrega_caixas(p_de integer, p_ate integer, p_dias integer, p_caixas integer) returns void
language sql as $$
insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     data_impressa, data_etiqueta, especie_movimento, tara_total, tara_embalagem, tara_caixa, producao, desossa,
     origem, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, id_tabela_pcp,
     nome_terminal, usuario_criacao, liberado, expedido, cancelado, data_cancelamento, usuario_cancelamento)
select c.id, lpad(c.id::text, 9, '0'), 1 + c.k % 4, 18 + c.k % 11 + (c.k % 7) / 10.0, 1, current_date - d,
       current_date - d + 5, current_date - d, current_date - d + time '14:00', 'E', 1.2, 1.2, 0, 1, 1,
       'PR', 1234, 1, 1, c.linha, 100000 + d * 16 + c.k % 13, 'EST' || c.linha || '-' || c.k % 2,
       'OPERADOR' || c.linha, 1,
       case when not c.consumida and d > 7 then 1 else 0 end,
       case when c.consumida then 1 else 0 end,
       case when c.consumida then current_date - d + 1 end,
       case when c.consumida then 'OPERADOR' || c.linha end
  from generate_series(p_de, p_ate, -1) d
 cross join lateral (select coalesce(sum(t.w), 0) w from pg_temp.dia_total t where t.dia = d - 1) seguinte
 cross join lateral (
       select 1000000 + (p_dias - d) * p_caixas + k id, k,
              case when k % 13 = 12 then 2 when k % 13 < 3 then 1 else 10 + k % 13 / 3 end linha,
              k * 3 < seguinte.w consumida
         from generate_series(0, p_caixas - 1) k) c
$$;

\o
\echo history ...
\o /dev/null
select pg_temp.carrega_pesagens(365 * :anos, 1, 365 * :anos, :caixas);
select pg_temp.carrega_caixas(365 * :anos, 1, 365 * :anos, :caixas);
\o
\echo today ...
\o /dev/null
select pg_temp.carrega_caixas(0, 0, 365 * :anos, :caixas);
select pg_temp.carrega_pesagens(0, 0, 365 * :anos, :caixas);

-- The boxes the weighings consumed were quarters of carcasses, each with its
-- quartering record (a carcass has two sides of two quarters), in the boxes'
-- order.
insert into zorva_pcp.quarteio
    (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, data_movimentacao, peso, tara,
     usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal,
     id_tabela_pcp, id_lote_entrada)
select le.id_lote_entrada, le.codigo_almoxarifado, le.id_endereco_almoxarifado, le.sequencial_produto,
       le.data_etiqueta, le.peso, -3.3, le.usuario_criacao, le.id_linha_producao, 'Q', 1 + le.id_lote_entrada / 2 % 2,
       le.id_lote_entrada / 4, 1 + le.id_lote_entrada % 2, 'D', le.nome_terminal, le.id_tabela_pcp, le.id_lote_entrada
  from zorva_pcp.lote_entrada le
 where le.cancelado = 1 and le.id_lote_entrada >= 1000000;

-- The cold store: boxes of the four raw materials made over the last thirty
-- days and kept, still in stock and within their sixty days' validity, up to
-- BOXES_IN_STOCK boxes in stock in all (numbered after the production boxes).
insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     data_impressa, data_etiqueta, especie_movimento, tara_total, tara_embalagem, tara_caixa, producao, desossa,
     origem, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, nome_terminal,
     usuario_criacao, liberado, expedido, cancelado)
select c.id, lpad(c.id::text, 9, '0'), 1 + c.k % 4, 80 + c.k % 23 + (c.k % 7) / 10.0, 1, current_date - 1 - c.k % 30,
       current_date + 59 - c.k % 30, current_date - 1 - c.k % 30, current_date - 1 - c.k % 30 + time '14:00', 'E',
       1.2, 1.2, 0, 1, 1, 'PR', 1234, 1, 1, 1, 'CAMARA', 'ESTOQUE', 1, 0, 0
  from (select count(*) em_estoque from zorva_pcp.lote_entrada where cancelado = 0 and expedido = 0) e
 cross join lateral (select max(id_lote_entrada) ultimo from zorva_pcp.lote_entrada) u
 cross join lateral generate_series(0, greatest(:estoque - e.em_estoque, 0)::integer - 1) k
 cross join lateral (select u.ultimo + 1 + k id, k) c;

-- The plant's box numbers have nine digits: the label layout of that length.
insert into zorva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values
    (9, 9, 'CAIXA DE 9 DÍGITOS');
insert into zorva_pcp.item_parametro_codigo_barras
    (id_item_parametro_codigo_barras, id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
values (9, 9, 'NUMERO_CAIXA', 1, 9);

select setval('zorva_pcp.sq_quarteio', (select max(id_quarteio) from zorva_pcp.quarteio));
select setval('zorva_pcp.sq_lote_entrada', (select max(id_lote_entrada) from zorva_pcp.lote_entrada));
select setval('zorva_pcp.sq_numero_caixa', (select max(id_lote_entrada) from zorva_pcp.lote_entrada));

\o
\echo indexes ...
\o /dev/null
select definicao from indices_adiados \gexec
reset session_replication_role;
-- The load ran without triggers: the orders' weighing totals are counted now.
select zorva_pec.recalcula_pesagem_desossa_total();
\o
\echo vacuum and analyze ...
vacuum (analyze) zorva_pec.pesagem_desossa, zorva_pcp.lote_entrada, zorva_pcp.quarteio;
analyze;
-- The load's writes reach the disk now rather than during the timed runs.
checkpoint;
