#!/usr/bin/env bash
# Builds the template database the suites clone: the plant schema and the demo
# plant, applied twice to prove the set-up is idempotent.
set -euo pipefail
root=$1
template=${ZORVA_TEST_TEMPLATE:-zorva_test_template}
psql -X -q -v ON_ERROR_STOP=1 -d postgres -v db="$template" <<'SQL'
DROP DATABASE IF EXISTS :"db" WITH (FORCE);
SQL
PGDATABASE=$template "$root/db/setup.sh" --demo
PGDATABASE=$template "$root/db/setup.sh" --demo
