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
# A build copied elsewhere whole loads the module of its own copy, found from
# the host's folder (the dynamic loader names each file it opens); a copied
# host without its module beside it loads none, not the original build's.
build=$(cd "$(dirname "$host")/.." && pwd)
copy="$out/copied build"
rm -rf "$copy"
mkdir -p "$copy/host" "$copy/src"
cp "$host" "$build/host/traducaodevexpress.ini" "$copy/host/"
cp "$build/src/libpesagemdesossa.so" "$copy/src/"
LD_DEBUG=files "$copy/host/zorva-host" --db "dbname=$db" --screenshot "$out/station_copy.png" 2>"$out/copy.ld"
test -s "$out/station_copy.png"
grep -F "file=$copy/host/../src/libpesagemdesossa.so " "$out/copy.ld" >/dev/null ||
  { echo "the copied host did not load its own module:"; grep -F libpesagemdesossa "$out/copy.ld"; exit 1; }
if grep -F "file=$build/src/libpesagemdesossa.so " "$out/copy.ld" >/dev/null; then
  echo "the copied host loaded the original build's module"; exit 1
fi
rm "$copy/src/libpesagemdesossa.so"
if "$copy/host/zorva-host" --db "dbname=$db" --screenshot "$out/station_nomodule.png" 2>"$out/nomodule.err"; then
  echo "the copied host opened the station without its module"; exit 1
fi
grep -F "$copy/host/../src/libpesagemdesossa.so" "$out/nomodule.err" >/dev/null
test ! -e "$out/station_nomodule.png"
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
