#!/usr/bin/env bash
# Fault injection on the recording of weighings (not part of the suite):
#
#   tools/fault-inject.sh [attempts] [seed]     (default 300 attempts)
#
# Builds falhas_gravacao, sets up a throwaway demo plant and records weighings
# through the station's recording statements while their server session is
# ended at random moments and, on a root run (whose throwaway cluster is the
# script's own), the server is stopped and started again now and then. Prints
# the attempts, the cuts and the integrity checks; exits non-zero when
# anything is partial, doubled or lost.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target falhas_gravacao >/dev/null
export FALHAS_BIN="$dir/tools/falhas_gravacao" FALHAS_ARGS="${1:-300} ${2:-}"
exec tools/pg-throwaway.sh bash -c '
set -euo pipefail
export PGDATABASE=zorva_falhas
db/setup.sh --demo >/dev/null
# The throwaway cluster acknowledges commits before writing them (fast
# tests); a server stopped at once would lose acknowledged weighings that a
# plant server keeps.
psql -X -q -c "alter database zorva_falhas set synchronous_commit = on"
if [ "$(id -u)" -eq 0 ] && [ -n "${ZORVA_TEST_PGDATA:-}" ]; then
  export ZORVA_REINICIA_SERVIDOR="runuser -u postgres -- /usr/lib/postgresql/15/bin/pg_ctl -D $ZORVA_TEST_PGDATA -m immediate -w -s -l $ZORVA_TEST_PGDATA/../restart.log restart"
fi
$FALHAS_BIN $FALHAS_ARGS
'
