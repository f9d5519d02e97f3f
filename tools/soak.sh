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
# answering every message the station shows (a question Yes, a refusal OK),
# each within a time limit. The stations log in as a station login (a member
# of zorva_user, set up for the demo lines; SOAK_ROLE=setup runs them as the
# setup's user); the tool's own connections use the setup's user. Meanwhile
# the tool ends a station's server session every 3-10 s (half the time one
# caught inside a transaction: a recording, a reversal, a return) and, on a
# root run (where the throwaway cluster is the script's own,
# ZORVA_TEST_PGDATA), restarts the server about every 90 s. A station whose
# event loop stops for 60 s, or that fails five operations in a row the same
# way, is reported and started again (as an operator would).
#
# Each outcome is one line in the stations' logs: ok (the terminal's
# weighings or the order's returns changed, or a success message), refused
# (a message), error (the station's error: a failure it reports), silent
# (nothing happened and nothing was said within 6 s), stuck (the screen not
# quiet within 25 s: reported with what it showed). A weighing the tool saw
# committed that vanishes without a reversal (the station's log tells each
# reversal) is a violation, as is a weighing recorded on another order than
# the station's.
#
# At the end: the ledger check zorva.verifica_estoque() when the plant has
# it, and in any case the soak's own integrity checks (boxes consumed twice or
# without a weighing, weighings of boxes still in stock, doubled numbers,
# weighings on another order, returns without their weighing or above it).
# Then the report (also in report.txt): operations by kind and outcome,
# faults injected, refusals by kind, station errors by kind, the screen's
# order changing under a station, stuck screens, violations, time. Exit status
# 1 on any violation, 2 when the run could not be made. SOAK_KEEP=DIR keeps
# the stations' logs in DIR (SOAKnn.out the outcomes, SOAKnn.err and
# SOAKnn/log the station's own log; after a violation, violations.sql and a
# dump of the plant); SOAK_FAULTS=0 runs without injected faults;
# SOAK_OPS=box,f10,... keeps only those kinds of operation (box rack pallet
# lot_op lot_rp scale manual f10 alt_f10 return return_reversal), to repeat a
# finding.
#
# Stations on a two-core machine shared with other builds: 4 (about 3.5
# operations a second for the plant, each operation answered within its
# limits); 20 stations want about ten cores.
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
