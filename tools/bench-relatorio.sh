#!/usr/bin/env bash
# Benchmark of the weighing report (not part of the suite):
#
#   tools/bench-relatorio.sh [runs] [pdf]   (default 20 runs; BUILD_DIR picks
#                                            the build folder)
#
# Builds bench_relatorio, sets up the demo plant in a throwaway cluster, gives
# today's order 7001 5000 weighings (two species, three products, two
# qualities, two tare pairs) and times its analytic report rendered to PDF:
# median, 95th percentile, maximum, and the shares of the database and of the
# painting. Exits non-zero when the median reaches one second. A second
# argument keeps the PDF of the last run there.
#
# BENCH_PLANT=DATABASE runs it instead on order 1000000 (5000 weighings) of a
# plant filled by tools/bench-plant.sh on the server the libpq variables
# point at.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
if [[ $runs == --na-base ]]; then
    export PGDATABASE=zorva_bench_relatorio
    psql -X -q -d postgres -v ON_ERROR_STOP=1 -v db="$PGDATABASE" <<'SQL'
select format('drop database if exists %I', :'db') \gexec
SQL
    db/setup.sh --demo >/dev/null
    psql -X -q -v ON_ERROR_STOP=1 <<'SQL'
delete from zorva_pec.pesagem_desossa where id_ordem_producao = 7001;
insert into zorva_pec.pesagem_desossa
    (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, id_especie_gado,
     id_qualidade_carcaca, id_tipificacao_gado, usuario, data_movimento, forma_entrada,
     tara_gancheira, tara_carretilha, nome_terminal)
select nextval('zorva_pec.sq_pesagem_desossa'), n, round(80 + (n * 37 % 4000) / 100.0, 3), 7001, 1 + n % 3,
       1 + n % 2, 1 + n / 7 % 2, 1, 'OPERADOR', localtimestamp(0) - (5000 - n) * interval '5 seconds', 'B',
       case when n % 5 = 0 then 1.5 else 0 end, 3.3, 'DEMO'
  from generate_series(1, 5000) n;
analyze zorva_pec.pesagem_desossa;
SQL
    exec "$BENCH_BIN" "$2" 7001 ${3:+"$3"}
fi
pdf=${2:-}
[[ -n $pdf ]] && pdf=$(realpath -m "$pdf")
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_relatorio >/dev/null
export BENCH_BIN="${BENCH_BIN:-$dir/tools/bench_relatorio}"
if [ -n "${BENCH_PLANT:-}" ]; then
    PGDATABASE=$BENCH_PLANT exec "$BENCH_BIN" "$runs" 1000000 ${pdf:+"$pdf"}
fi
exec tools/pg-throwaway.sh "$0" --na-base "$runs" ${pdf:+"$pdf"}
