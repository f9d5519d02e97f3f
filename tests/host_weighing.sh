#!/usr/bin/env bash
# The station end to end through the host, as an operator uses it: the demo
# terminal's network scale is a simulator that is emptied and loaded with
# 18.430 kg again and again; the first order of the list is opened and the
# scale switched on (F1). The weighing screen must show the live gross
# weight, the trolley tare and the net weight, and offer the net weight for
# recording once a load settles on the emptied scale, in Portuguese and in
# English.
set -euo pipefail
host=$1
sim=$2
out=$3
db="t_host_weighing_$$"
work=$(mktemp -d)
simpid=
readerpid=
cleanup() {
  [ -n "$simpid" ] && kill "$simpid" 2>/dev/null || true
  [ -n "$readerpid" ] && kill "$readerpid" 2>/dev/null || true
  echo 'DROP DATABASE IF EXISTS :"db" WITH (FORCE)' | psql -X -q -d postgres -v db="$db" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"$(dirname "$0")/clone_template.sh" "$db"

python3 "$sim" scale --tcp 127.0.0.1:0 --format generic --decimals 3 --start 2 --stop 13 \
  --stable-char E --motion-char O --interval 0.2 --load "remove 0.5; wait 1; place 18.430 0.5; wait 4; loop" >"$work/sim.log" 2>&1 &
simpid=$!
for i in $(seq 50); do grep -q '^ready' "$work/sim.log" && break; sleep 0.1; done
port=$(sed -n 's/.*tcp=[^ ]*:\([0-9]*\).*/\1/p' "$work/sim.log")
[ -n "$port" ] || { cat "$work/sim.log"; exit 1; }
# The terminal's serial bar-code reader.
python3 "$sim" reader --pty "$work/leitor" --stop '\r' >"$work/reader.log" 2>&1 &
readerpid=$!
for i in $(seq 50); do grep -q '^ready' "$work/reader.log" && break; sleep 0.1; done
psql -X -q -d "$db" -v port="$port" -v leitor="$work/leitor" <<'SQL'
update zorva_pcp.parametro_balanca_item set ip_porta = :port where padrao = 1 and comunicacao = 'I';
update zorva_pcp.parametro_balanca set porta_leitor = :'leitor' where estacao = 'DEMO';
-- The operator confirms by hand here: the armed weight stays on the screen.
update zorva_rh.funcionario set permitir_pesagem_desossa_aut = 0;
SQL

mkdir -p "$out"
export ClientName=DEMO
for lang in 1 3; do
  rm -f "$out/weighing_$lang.png"
  "$host" --db "dbname=$db" --language "$lang" --press btnIniciar --press SpeedButton10 --until Edit2=15.130 --wait 300 \
    --print Label8,Label19,Label22,Edit2,SpeedButton10 --screenshot "$out/weighing_$lang.png" >"$work/print_$lang"
  cat "$work/print_$lang"
  test -s "$out/weighing_$lang.png"
  # Gross from the scale, the product's trolley tare, net = gross - tare.
  grep -qx 'Label8=18.430' "$work/print_$lang"
  grep -qx 'Label19=-3.300' "$work/print_$lang"
  grep -qx 'Label22=15.130' "$work/print_$lang"
  grep -qx 'Edit2=15.130' "$work/print_$lang"
done
grep -qx 'SpeedButton10=F1-E&ncerrar' "$work/print_1"
grep -qx 'SpeedButton10=F1-&Close' "$work/print_3"
echo "screenshots in $out"
