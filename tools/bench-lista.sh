#!/usr/bin/env bash
# Benchmark of the station on a plant with a year of production:
#
#   tools/bench-lista.sh [runs]        (default 100 runs; BUILD_DIR picks the
#                                       build folder, default build/)
#
# Builds bench_lista, fills a throwaway plant with the demo data plus about a
# million weighings (5000 of them today on order 7001), then times over the
# runs the station list refresh, opening the weighing screen for order 7001,
# the screen's grids refresh and one recorded weighing of that order (rolled
# back each run). Prints median, 95th percentile and maximum of each; exits
# non-zero when a 95th percentile reaches its limit (50 ms; 300 ms for
# opening the screen). BENCH_BIN runs another program in place of the
# benchmark on the filled plant (e.g. a profiler wrapping it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
runs=${1:-100}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_lista >/dev/null
export BENCH_BIN="${BENCH_BIN:-$dir/tools/bench_lista}" BENCH_RUNS="$runs"
exec tools/pg-throwaway.sh bash -c '
set -euo pipefail
export PGDATABASE=zorva_bench
db/setup.sh --demo >/dev/null
echo "filling a year of production ..."
psql -X -q -v ON_ERROR_STOP=1 <<SQL
insert into zorva_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, situacao, prioridade)
select 100000 + d * 3 + k, 1, '"'"'Histórico '"'"' || d || '"'"'/'"'"' || k, current_date - (d + 1), '"'"'C'"'"', k
  from generate_series(0, 364) d, generate_series(0, 2) k;
insert into zorva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,
                                      sequencial_produto, data, quantidade, codigo_unidade_medida, situacao)
select 1000000 + t.id_tabela_pcp * 4 + o, t.id_tabela_pcp, 1, 1, 1, t.data_programacao, 4000, '"'"'KG'"'"', '"'"'A'"'"'
  from zorva_pcp.tabela_pcp t, generate_series(0, 3) o
 where t.id_tabela_pcp >= 100000;
alter table zorva_pec.pesagem_desossa disable trigger pesagem_desossa_numera;
insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto,
                                       usuario, data_movimento, nome_terminal)
select nextval('"'"'zorva_pec.sq_pesagem_desossa'"'"'), n, 80 + (n % 40), o.id_ordem_producao, 1, '"'"'OPERADOR'"'"',
       o.data + interval '"'"'7 hours'"'"' + n * interval '"'"'10 seconds'"'"', '"'"'DEMO'"'"'
  from zorva_pcp.ordem_producao o, generate_series(1, 230) n
 where o.id_ordem_producao >= 1000000;
-- Today: a busy order on the list itself.
insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto,
                                       usuario, data_movimento, nome_terminal)
select nextval('"'"'zorva_pec.sq_pesagem_desossa'"'"'), 100 + n, 95, 7001, 1, '"'"'OPERADOR'"'"', localtimestamp(0), '"'"'DEMO'"'"'
  from generate_series(1, 5000) n;
alter table zorva_pec.pesagem_desossa enable trigger pesagem_desossa_numera;
analyze;
SQL
"$BENCH_BIN" "$BENCH_RUNS"
'
