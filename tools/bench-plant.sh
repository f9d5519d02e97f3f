#!/usr/bin/env bash
# Fills a plant database for the benchmarks:
#
#   tools/bench-plant.sh [years] [boxes a day] [boxes in stock]
#                        (default 1 year, 2750 boxes a day: ten years make
#                        about ten million weighings and ten million boxes; in
#                        stock what the last week's production left, about
#                        14,000 boxes, unless more are asked for)
#
# Creates (or replaces) the database $PGDATABASE (default zorva_bench) on the
# server the libpq variables point at, with the demo plant (db/setup.sh
# --demo) and the given years of production after it (tools/bench-plant.sql):
# history first, then today's tables, boxes and weighings; today's orders
# 1000000 (5000 weighings) and 1000001 (50000) are being weighed; with
# [boxes in stock] the cold store holds that many boxes in stock. Ten years
# take a while on a small machine: fill them once into a cluster you keep and
# point the benchmarks at it (BENCH_PLANT, see tools/bench-confirma.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
anos=${1:-1}
caixas=${2:-2750}
estoque=${3:-0}
export PGDATABASE=${PGDATABASE:-zorva_bench}
inicio=$SECONDS
psql -X -q -d postgres -v ON_ERROR_STOP=1 -v db="$PGDATABASE" <<'SQL'
select format('drop database if exists %I', :'db') \gexec
SQL
db/setup.sh --demo >/dev/null
echo "== $anos year(s) of production, $caixas boxes a day: filling the plant $PGDATABASE ..."
psql -X -q -v ON_ERROR_STOP=1 -v anos="$anos" -v caixas="$caixas" -v estoque="$estoque" \
  -v ordem=1000000 -v na_ordem=5000 -v ordem_grande=1000001 -v na_ordem_grande=50000 \
  -f tools/bench-plant.sql
psql -X -At -F' ' <<'SQL'
select 'plant:', (select count(*) from zorva_pec.pesagem_desossa) || ' weighings,',
       (select count(*) from zorva_pcp.lote_entrada) || ' boxes',
       '(' || (select count(*) from zorva_pcp.lote_entrada where cancelado = 0 and expedido = 0) || ' in stock),',
       (select count(*) from zorva_pcp.quarteio) || ' quarterings,',
       (select count(*) from zorva_pcp.ordem_producao) || ' orders in',
       (select count(*) from zorva_pcp.tabela_pcp) || ' tables,',
       pg_size_pretty(pg_database_size(current_database()));
SQL
echo "filled in $((SECONDS - inicio)) s"
