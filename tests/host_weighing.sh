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
. "$(dirname "$0")/host_plant.sh"
host_plant t_host_weighing "$sim" "remove 0.5; wait 1; place 18.430 0.5; wait 4; loop"
# The operator confirms by hand here: the armed weight stays on the screen.
host_sql "update zorva_rh.funcionario set permitir_pesagem_desossa_aut = 0"

mkdir -p "$out"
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
