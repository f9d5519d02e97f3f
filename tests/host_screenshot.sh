#!/usr/bin/env bash
# Opens the station through the host on a clone of the demo plant, in each
# language, and checks the pictures were saved.
set -euo pipefail
host=$1
out=$2
db="t_host_screenshot_$$"
role="host_login_$$"
cleanup() {
  echo 'DROP DATABASE IF EXISTS :"db" WITH (FORCE)' | psql -X -q -d postgres -v db="$db" >/dev/null 2>&1 || true
  echo 'DROP ROLE IF EXISTS :"role"' | psql -X -q -d postgres -v role="$role" >/dev/null 2>&1 || true
}
trap cleanup EXIT
"$(dirname "$0")/clone_template.sh" "$db"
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
# A login whose password has ";", quotes and blanks, on the cluster's
# password-checked port: the host passes it to the server whole.
if [ -n "${ZORVA_TEST_TCP_HOST:-}" ]; then
  pw="Ho;st 'Pa\"ss $$"
  psql -X -q -v ON_ERROR_STOP=1 -d postgres -v role="$role" -v pw="$pw" >/dev/null <<'SQL'
create role :"role" login superuser password :'pw';
SQL
  quoted=${pw//\'/\\\'}
  rm -f "$out/station_password.png"
  "$host" --db "host=$ZORVA_TEST_TCP_HOST port=$ZORVA_TEST_TCP_PORT dbname=$db user=$role password='$quoted'" \
    --screenshot "$out/station_password.png"
  test -s "$out/station_password.png"
fi
echo "screenshots in $out"
