#!/usr/bin/env bash
# Benchmark of many stations recording at once (not part of the suite):
#
#   tools/bench-estacoes.sh [connections] [weighings each] [years]
#                            (default 20 connections, 200 weighings each, a
#                             throwaway plant of 1 year; BUILD_DIR picks the
#                             build folder, default build/)
#
# Builds bench_estacoes, fills a throwaway plant (tools/bench-plant.sh), then
# the connections record through the station's recording statements, all on
# one order and then each on its own, each weighing consuming a box of its
# own, and insert the same rows bare, on one order and on as many; prints
# weighings per second, median and 99th percentile of each run, the integrity
# checks and the plans of one recording. Exits non-zero when an integrity
# check fails, a growing table is scanned or an aim is missed.
#
# BENCH_PLANT=DATABASE runs it on a plant already filled by
# tools/bench-plant.sh on the server the libpq variables point at (e.g. ten
# years, filled once), instead of a throwaway one. The run adds its orders,
# boxes and weighings to that plant.
set -euo pipefail
cd "$(dirname "$0")/.."
conexoes=${1:-20}
cada=${2:-200}
anos=${3:-1}
if [[ $conexoes == --na-base ]]; then
    PGDATABASE=zorva_bench tools/bench-plant.sh "$4"
    PGDATABASE=zorva_bench exec "$BENCH_BIN" "$2" "$3"
fi
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_estacoes >/dev/null
export BENCH_BIN="${BENCH_BIN:-$dir/tools/bench_estacoes}"
if [ -n "${BENCH_PLANT:-}" ]; then
    PGDATABASE=$BENCH_PLANT exec "$BENCH_BIN" "$conexoes" "$cada"
fi
exec tools/pg-throwaway.sh "$0" --na-base "$conexoes" "$cada" "$anos"
