#!/usr/bin/env bash
# Benchmark of ZPL label printing and of the label preview on a throwaway
# demo plant:
#
#   tools/bench-etiquetas.sh [labels] [previews]   (default 2000 and 200;
#                                                  BUILD_DIR picks the build
#                                                  folder, default build/)
#
# Prints labels per second sent by ImprimirZPL to a file port (the demo box
# label 5 at 203 dpi: its statements, placeholders, sending and use count)
# and previews per second of the same label.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == --na-base ]]; then
    PGDATABASE=zorva_bench db/setup.sh --demo >/dev/null
    PGDATABASE=zorva_bench exec "$2" "$3" "$4"
fi
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target bench_etiquetas >/dev/null
exec tools/pg-throwaway.sh "$0" --na-base "$PWD/$dir/tools/bench_etiquetas" "${1:-2000}" "${2:-200}"
