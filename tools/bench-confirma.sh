#!/usr/bin/env bash
# Benchmark of confirming a weighing at the weighing screen on a plant with a
# year and with ten years of production:
#
#   tools/bench-confirma.sh [runs] [years]   (default 200 runs, on 1 and on 10
#                                             years; BUILD_DIR picks the build
#                                             folder, default build/)
#
# For each size it builds bench_confirma, fills a throwaway plant with the
# demo data plus the given years of history (tools/bench-plant.sh: about a
# million weighings and a million boxes a year, the quartering records of the
# quarters weighed from their labels, two thousand products, five lines of two
# companies, thirteen production tables a day, today's rows after the
# history), then bench_confirma times the confirmations of a typed weight on
# today's order 1000000 (5000 weighings so far) against bare inserts of the
# same weighing row, and prints the plans of what one confirmation runs. Exits
# non-zero when a size misses its aims.
#
# BENCH_PLANT=DATABASE runs it once on a plant already filled by
# tools/bench-plant.sh on the server the libpq variables point at (ten years
# take long to fill: fill them once, keep the cluster), instead of filling
# throwaway ones. BENCH_BIN runs another program in place of the benchmark on
# the filled plant (e.g. a profiler wrapping it).
set -euo pipefail
cd "$(dirname "$0")/.."

# The order the benchmark confirms on (tools/bench-plant.sh makes it).
ordem=1000000

if [[ ${1:-} == --na-base ]]; then
    # Inside the throwaway cluster: fill one size and run the benchmark.
    PGDATABASE=zorva_bench tools/bench-plant.sh "$2"
    PGDATABASE=zorva_bench exec "$BENCH_BIN" "$3" "$ordem"
fi

dir=${BUILD_DIR:-build}
runs=${1:-200}
anos=(${2:-1 10})
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_confirma >/dev/null
export BENCH_BIN="${BENCH_BIN:-$dir/tools/bench_confirma}"

if [ -n "${BENCH_PLANT:-}" ]; then
    PGDATABASE=$BENCH_PLANT exec "$BENCH_BIN" "$runs" "$ordem"
fi

rc=0
resumo=()
for a in "${anos[@]}"; do
    saida=$(mktemp)
    tools/pg-throwaway.sh "$0" --na-base "$a" "$runs" 2>&1 | tee "$saida" || rc=1
    resumo+=("$a year(s): $(grep -h '^summary:' "$saida" | sed 's/^summary: //' || echo 'no result')")
    rm -f "$saida"
done
echo
echo "== summary ($runs runs each)"
printf '%s\n' "${resumo[@]}"
exit $rc
