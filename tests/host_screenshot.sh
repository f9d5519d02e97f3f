#!/usr/bin/env bash
# Opens the station through the host on a clone of the demo plant, in each
# language, and checks the pictures were saved.
set -euo pipefail
host=$1
out=$2
template=${ZORVA_TEST_TEMPLATE:-zorva_test_template}
db="t_host_screenshot_$$"
cleanup() { echo 'DROP DATABASE IF EXISTS :"db" WITH (FORCE)' | psql -X -q -d postgres -v db="$db" >/dev/null 2>&1 || true; }
trap cleanup EXIT
for i in $(seq 1 30); do
  if psql -X -q -d postgres -v db="$db" -v tpl="$template" <<'SQL' 2>/dev/null; then break; fi
CREATE DATABASE :"db" TEMPLATE :"tpl";
SQL
  sleep 0.5
done
mkdir -p "$out"
for lang in 1 2 3; do
  rm -f "$out/station_$lang.png"
  "$host" --db "dbname=$db" --language "$lang" --screenshot "$out/station_$lang.png"
  test -s "$out/station_$lang.png"
  head -c 8 "$out/station_$lang.png" | od -An -c | grep -q 'P   N   G'
done
# Modeless use opens the same window.
"$host" --db "dbname=$db" --modeless --screenshot "$out/station_modeless.png"
test -s "$out/station_modeless.png"
echo "screenshots in $out"
