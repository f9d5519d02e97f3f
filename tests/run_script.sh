#!/usr/bin/env bash
# ./run.sh as a user runs it against a scratch plant database that checks
# passwords, with the password written in --db and the demo plant asked for
# (--demo-plant): the station opens (the password still works), and no
# command line of the script or of anything it starts shows the password (ps
# is sampled the whole time). The demo's devices live in the run's own folder,
# only its owner enters it, the scale listens on a port free at start and the
# demo terminal is pointed at them; a second demo folder gets devices and a
# port of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
db="t_run_script_$$"
role="run_script_$$"
secret="S3nha-$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
work=$(mktemp -d)
sampler=""

cleanup() {
  [ -n "$sampler" ] && kill "$sampler" 2>/dev/null || true
  for v in "$work/var" "$work/var2"; do
    [ -d "$v/devices" ] && ZORVA_DEMO_VAR=$v "$root/tools/demo-devices.sh" stop >/dev/null 2>&1 || true
  done
  psql -X -q -d postgres -v db="$db" -v role="$role" >/dev/null 2>&1 <<'SQL' || true
DROP DATABASE IF EXISTS :"db" WITH (FORCE);
DROP ROLE IF EXISTS :"role";
SQL
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "run_script: failed at line $LINENO" >&2' ERR

"$root/tests/clone_template.sh" "$db"
psql -X -q -v ON_ERROR_STOP=1 -d postgres -v role="$role" -v secret="$secret" <<'SQL'
CREATE ROLE :"role" LOGIN SUPERUSER PASSWORD :'secret';
SQL

# Over TCP, where the server asks for the password (pg_virtualenv's
# localhost, or the loopback port of a root run's cluster).
tcp_host=${ZORVA_TEST_TCP_HOST:-$PGHOST}
tcp_port=${ZORVA_TEST_TCP_PORT:-${PGPORT:-5432}}
case $tcp_host in
  /*) echo "no server with password authentication in this run: skipped"; exit 0 ;;
esac
conninfo="host=$tcp_host port=$tcp_port dbname=$db user=$role password=$secret"
if PGPASSWORD=wrong psql -X -q -d "host=$tcp_host port=$tcp_port dbname=$db user=$role" -c 'select 1' >/dev/null 2>&1; then
  echo "the server does not check passwords here: skipped"
  exit 0
fi

# Everything on the machine's command lines, in full whatever COLUMNS says,
# every 20 ms, until stopped.
( n=0; while :; do n=$((n + 1)); { echo "=== $n"; ps -ww -eo pid,args; } >>"$work/ps.log"; sleep 0.02; done ) &
sampler=$!

# The script runs in the background so that its process id is known: env
# hands its process to the script, which starts again in that same process
# and ends in the host there.
env -u PGPASSWORD -u PGSERVICE -u PGDATABASE -u PGUSER ZORVA_DEMO_VAR="$work/var" QT_QPA_PLATFORM=offscreen \
  "$root/run.sh" --db "$conninfo" --demo-plant --wait 1500 --screenshot "$work/station.png" >"$work/out.log" 2>"$work/err.log" &
script=$!
wait "$script" || { cat "$work/out.log" "$work/err.log" >&2; exit 1; }
kill "$sampler"
sampler=""
cat "$work/err.log"

test -s "$work/station.png" # the host connected with the password and showed the station
grep -q 'holds a password' "$work/err.log"
grep -q '~/.pgpass' "$work/err.log"
# The sampling saw the script, the set-up's psql and the host.
grep -q 'run.sh' "$work/ps.log"
grep -q 'psql' "$work/ps.log"
grep -q 'zorva-host' "$work/ps.log"
# The password was typed on run.sh's own command line: the script takes it
# off there (starting again in the same process) before it does anything
# else; until then a subshell it forks shows the same command line. No other
# process ever shows it, nor the script's process once started again (as the
# script or as the host it becomes). Other tests may run ./run.sh meanwhile,
# and process ids may wrap round: only this run's process decides.
awk -v secret="$secret" -v script="$script" '
  /^=== / { next }
  $1 == script && /run\.sh --db|zorva-host/ && !index($0, secret) { cleaned = 1 }
  index($0, secret) {
    own = index($0, "run.sh --db") > 0 && $2 !~ /psql|zorva-host/
    if (!own || ($1 == script && cleaned)) { print "on a command line: " $0; bad = 1 }
  }
  END { if (!cleaned) { print "run.sh never started again without the password"; bad = 1 }; exit bad }
' "$work/ps.log" >&2
grep -F -- "zorva-host --db host=$tcp_host port=$tcp_port dbname=$db user=$role " "$work/ps.log" >/dev/null

# The devices: in the demo's own folder, private, at a port free at start,
# and the demo terminal uses them.
devices=$work/var/devices
test "$(stat -c %a "$devices")" = 700
port=$(cat "$devices/balanca.port")
[[ $port =~ ^[0-9]+$ ]]
test -p "$devices/impressora"
test -c "$(readlink -f "$devices/leitor")"
sql() { psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" -c "$1"; }
test "$(sql "select i.ip_porta from zorva_pcp.parametro_balanca_item i join zorva_pcp.parametro_balanca p using (id_parametro_balanca)
             where p.estacao = 'DEMO' and i.comunicacao = 'I'")" = "$port"
test "$(sql "select i.porta from zorva_pcp.parametro_balanca_item i join zorva_pcp.parametro_balanca p using (id_parametro_balanca)
             where p.estacao = 'DEMO' and i.comunicacao = 'S'")" = "$devices/balanca"
test "$(sql "select porta_leitor || '|' || porta_impressora_1 from zorva_pcp.parametro_balanca where estacao = 'DEMO'")" \
  = "$devices/leitor|$devices/impressora"
grep -q "PORTIMPRESSORA=$devices/impressora" "$work/var/station/PORTIMPRESSORA.INI"
grep -q "PORT=$devices/impressora" "$work/var/station/PORT.INI"

# A frame from the scale at that port.
frame() { # port
  python3 - "$1" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=5)
data = b""
while data.count(b"\r") < 2:
    data += s.recv(64)
print(repr(data.split(b"\r")[1][:2]))
PY
}
[[ $(frame "$port") == *x02* ]]

# A second demo folder: its own devices and another port; both answer.
ZORVA_DEMO_VAR=$work/var2 "$root/tools/demo-devices.sh" start
port2=$(cat "$work/var2/devices/balanca.port")
test "$port2" != "$port"
[[ $(frame "$port2") == *x02* ]]
[[ $(frame "$port") == *x02* ]]
test "$(readlink "$work/var2/devices/leitor")" != "$(readlink "$devices/leitor")"
echo "password kept off every command line; devices at $devices (scale port $port) and $work/var2/devices (port $port2)"
