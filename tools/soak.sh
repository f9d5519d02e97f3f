#!/usr/bin/env bash
# Plant soak (not part of the suite): many stations, each a process of its
# own driving the real weighing screen offscreen through its own devices
# (network scale, serial reader on a pseudo-terminal, printer FIFO), against
# one plant database, while the server's sessions are cut and the server
# restarted at random moments.
#
#   tools/soak.sh [stations] [minutes] [max operations per station] [seed]
#                 (defaults: 4 stations, 5 minutes, no operation limit)
#
# It builds soak_estacao, makes a throwaway plant (tools/pg-throwaway.sh, the
# demo plant, synchronous_commit = on for the plant database so that an
# acknowledged weighing survives a restart), gives it stock for the run
# (boxes, hook racks, pallets, boxes of production table 5001 for the "OP"
# grouped lot, receptions for "RP" lots) and one terminal per station with
# its own device rows and an order of its own (7101, 7102 ...; all take
# forequarters from the same stock, so stations race for the same boxes).
# Each station does, at random: box labels from stock, hook racks, pallets,
# grouped lots weighed on the scale, scale loads (F5), manual weighings, F10
# and Alt+F10 reversals, returns from weighed boxes and their reversals,
# answering every message the station shows. Meanwhile the tool ends a
# station's server session every few seconds (half the time one caught inside
# a transaction: a recording, a reversal, a return) and, on a root run (where the
# throwaway cluster is the script's own, ZORVA_TEST_PGDATA), restarts the
# server now and then. A station whose screen stops answering is reported
# with what it showed and started again.
#
# At the end: the ledger check zorva.verifica_estoque() when the plant has
# it, and in any case the soak's own integrity checks (boxes consumed twice or
# without a weighing, weighings of boxes still in stock, doubled numbers,
# acknowledged weighings that vanished). Then the report: operations by kind
# and outcome, faults injected, refusals by kind, station errors and stuck
# screens, violations, time. Exit status 1 on any violation, 2 when the run
# could not be made. SOAK_KEEP=DIR keeps the stations' logs in DIR (and,
# after a violation, a dump of the plant); SOAK_FAULTS=0 runs without
# injected faults; SOAK_OPS=box,f10,... keeps only those kinds of operation
# (box rack pallet lot_op lot_rp scale manual f10 alt_f10 return
# return_reversal), to repeat a finding.
#
# Stations on a two-core machine: 4 to 6 keep each screen answering within
# its time limits; 20 need some 10 cores.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target soak_estacao >/dev/null
export SOAK_BIN="$PWD/$dir/tools/soak_estacao" SOAK_N=${1:-4} SOAK_MIN=${2:-5} SOAK_MAXOPS=${3:-0} \
  SOAK_SEED=${4:-$(date +%s)}
exec tools/pg-throwaway.sh bash tools/soak-run.sh
