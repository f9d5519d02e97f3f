#!/usr/bin/env bash
# Benchmark of the station list and the weighing screen (not part of the
# suite):
#
#   tools/bench-lista.sh [runs] [years]   (default 100 runs, a throwaway plant
#                                          of 1 year; BUILD_DIR picks the build
#                                          folder, default build/)
#
# Builds bench_lista, fills a throwaway plant (tools/bench-plant.sh: history
# first, today's rows after it), then times over the runs the station list
# refresh, and for today's orders 1000000 (5000 weighings) and 1000001
# (50000) opening the weighing screen and its grids refresh, with the memory
# the open screen takes, and one recorded weighing (rolled back each run).
# Prints median, 99th percentile and maximum of each and the plans of what
# they run; exits non-zero when a 99th percentile reaches its limit (50 ms;
# 100 ms for opening the screen) or a growing table is scanned.
#
# BENCH_PLANT=DATABASE runs it on a plant already filled by
# tools/bench-plant.sh on the server the libpq variables point at (e.g. ten
# years, filled once). BENCH_BIN runs another program in place of the
# benchmark on the filled plant (e.g. a profiler wrapping it).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100}
anos=${2:-1}
if [[ $runs == --na-base ]]; then
    PGDATABASE=zorva_bench tools/bench-plant.sh "$3"
    PGDATABASE=zorva_bench exec "$BENCH_BIN" "$2"
fi
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_lista >/dev/null
export BENCH_BIN="${BENCH_BIN:-$dir/tools/bench_lista}"
if [ -n "${BENCH_PLANT:-}" ]; then
    PGDATABASE=$BENCH_PLANT exec "$BENCH_BIN" "$runs"
fi
exec tools/pg-throwaway.sh "$0" --na-base "$runs" "$anos"
