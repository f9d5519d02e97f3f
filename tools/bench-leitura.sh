#!/usr/bin/env bash
# Benchmark of reading a box label at the weighing screen (not part of the
# suite):
#
#   tools/bench-leitura.sh [runs] [years] [boxes in stock]
#                          (default 200 runs, a throwaway plant of 1 year with
#                          1,000,000 boxes in stock; BUILD_DIR picks the build
#                          folder, default build/)
#
# Builds bench_leitura, fills a throwaway plant (tools/bench-plant.sh: the
# years of history, today's rows after them, and the cold store filled up to
# the boxes in stock), then times over the runs a box label read from the
# serial reader on today's order 1000000: in "Leitor e Balança" from the
# reader event to the opened weighing, in "Leitor" to the recorded weighing.
# Prints median, 99th percentile and maximum of each, the database's share
# statement by statement and the plans of what a reading runs; exits non-zero
# when the opened weighing's 99th percentile reaches 50 ms or a growing table
# is scanned.
#
# BENCH_PLANT=DATABASE runs it on a plant already filled by
# tools/bench-plant.sh on the server the libpq variables point at (e.g.
# "tools/bench-plant.sh 1 2750 1000000", filled once). BENCH_BIN runs another
# program in place of the benchmark on the filled plant (e.g. a profiler
# wrapping it).
set -euo pipefail
cd "$(dirname "$0")/.."

# The order the benchmark reads for (tools/bench-plant.sh makes it).
ordem=1000000

if [[ ${1:-} == --na-base ]]; then
    # Inside the throwaway cluster: fill the plant and run the benchmark.
    PGDATABASE=zorva_bench tools/bench-plant.sh "$3" 2750 "$4"
    PGDATABASE=zorva_bench exec "$BENCH_BIN" "$2" "$ordem"
fi

dir=${BUILD_DIR:-build}
runs=${1:-200}
anos=${2:-1}
estoque=${3:-1000000}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_leitura >/dev/null
export BENCH_BIN="${BENCH_BIN:-$dir/tools/bench_leitura}"
if [ -n "${BENCH_PLANT:-}" ]; then
    PGDATABASE=$BENCH_PLANT exec "$BENCH_BIN" "$runs" "$ordem"
fi
exec tools/pg-throwaway.sh "$0" --na-base "$runs" "$anos" "$estoque"
