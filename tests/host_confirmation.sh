#!/usr/bin/env bash
# A weighing recorded end to end through the host, as an operator records
# one: the demo terminal's network scale is a simulator that is emptied and
# loaded with a forequarter of 98.430 kg again and again, its label printer a
# FIFO collected by the printer simulator. The first order of the list is
# opened and product 101 typed in, which switches the scale on; automatic
# weighing records the settled load by itself. Exactly one new weighing row
# must hold the net weight (less the trolley's 3.3 kg), and the labels of the
# order's destination and of the production line must reach the printer with
# that piece, in Portuguese and in English.
set -euo pipefail
host=$1
sim=$2
out=$3
. "$(dirname "$0")/host_plant.sh"
host_plant t_host_confirmation "$sim" "remove 0.5; wait 1; place 98.430 0.5; wait 4; loop"
mkdir -p "$out"

for lang in 1 3; do
  before=$(host_sql "select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001")
  last=$(host_sql "select coalesce(max(id_pesagem_desossa), 0) from zorva_pec.pesagem_desossa")
  number=$((before + 1))
  printed=$(stat -c %s "$work/impressora.out" 2>/dev/null || echo 0)
  rm -f "$out/recorded_$lang.png"
  # The number offered for the next piece moves on once the piece is recorded.
  "$host" --db "dbname=$db" --language "$lang" --press btnIniciar --type Edit3=101 --until "Edit1=$((number + 1))" \
    --wait 300 --print Edit3,Label13,Edit1 --screenshot "$out/recorded_$lang.png" >"$work/print_$lang"
  cat "$work/print_$lang"
  test -s "$out/recorded_$lang.png"
  grep -qx 'Label13=QUARTO DIANTEIRO BOVINO' "$work/print_$lang"

  # Exactly one new row: the net weight of the settled load, by the scale.
  rows=$(host_sql "select numero || '|' || peso || '|' || forma_entrada || '|' || sequencial_produto
                from zorva_pec.pesagem_desossa where id_pesagem_desossa > $last order by id_pesagem_desossa")
  echo "new weighing rows: $rows"
  test "$rows" = "$number|95.130|B|1"
  test "$(host_sql "select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001")" -eq "$number"

  # Both labels of this piece reach the printer.
  piece=$(printf '%04d' "$number")
  for _ in $(seq 50); do
    tail -c +"$((printed + 1))" "$work/impressora.out" 2>/dev/null >"$work/labels_$lang"
    grep -q "ULTIMA PECA $piece" "$work/labels_$lang" && break
    sleep 0.1
  done
  cat "$work/labels_$lang"
  grep -qx "VAREJO MI - SIF 1234" "$work/labels_$lang"
  grep -qx "00101 - QUARTO DIANTEIRO BOVINO" "$work/labels_$lang"
  grep -qx "PECA $piece PESO LIQ. 95,130 KG" "$work/labels_$lang"
  grep -qx "ULTIMA PECA $piece - 00101 PESO LIQ. 95,130 KG" "$work/labels_$lang"
done
echo "screenshots in $out"
