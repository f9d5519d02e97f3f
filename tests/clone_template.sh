#!/usr/bin/env bash
# Creates database $1 as a clone of the test template (ZORVA_TEST_TEMPLATE),
# retrying while another clone holds the template open.
set -euo pipefail
db=$1
template=${ZORVA_TEST_TEMPLATE:-zorva_test_template}
for i in $(seq 1 30); do
  if psql -X -q -d postgres -v db="$db" -v tpl="$template" <<'SQL' 2>/dev/null; then exit 0; fi
CREATE DATABASE :"db" TEMPLATE :"tpl";
SQL
  sleep 0.5
done
echo "cannot clone $template into $db" >&2
exit 1
