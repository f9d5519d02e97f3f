#!/usr/bin/env bash
# Pallets recorded end to end through the host, as an operator records them:
# the demo terminal's serial bar-code reader is a simulator on a
# pseudo-terminal, its network scale a simulator that stays empty until it is
# told to take a load, its label printer a FIFO collected by the printer
# simulator. The first order of the list is opened and, once the station has
# its reader port open, the reader sends a label of the demo
# (db/demo/094_pallets.sql):
#   - in "Leitor", the ordinary pallet P9712: each of its three forequarter
#     boxes is recorded with its own weight and leaves stock, their labels are
#     printed, the pallet is taken apart;
#   - in "Leitor e Balança", the hanging-line pallet P9711: once its boxes
#     wait for the scale, 289.5 kg go on it (286.2 kg net of the trolley) and
#     automatic weighing shares them among the boxes;
#   - in "Leitor e Balança", the grouped lot OP00000500100000101 (40 and 35 kg
#     on pallet 9714, then 30 kg): 60 kg on the scale are taken from the
#     pallet's two boxes, which become a box of the 60 kg, consumed, and one of
#     the rest, in stock; the pallet is taken apart.
set -euo pipefail
host=$1
sim=$2
out=$3
. "$(dirname "$0")/host_plant.sh"
host_plant t_host_pallet "$sim" "zero; wait 3600"
mkdir -p "$out"

# walk NAME FORM LABEL SCALE_WAITS_FOR LOAD PIECES: opens the order in the
# entry form, reads the label once the reader port is open and, when the
# station says SCALE_WAITS_FOR, puts LOAD on the scale; done when the next
# number has moved on by PIECES.
walk() {
  local name=$1 form=$2 label=$3 waits=$4 load=$5 pieces=$6 before
  host_sql "update zorva_pcp.linha_producao set forma_entrada_padrao = '$form' where id_linha_producao = 1" >/dev/null
  before=$(host_sql "select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001")
  : >"$work/host_$name.log"
  (
    for _ in $(seq 600); do
      grep -q 'reader port .* opened' "$work/host_$name.log" 2>/dev/null && break
      sleep 0.1
    done
    sleep 1
    echo "$label" >"$work/leitor.in"
    if [ -n "$load" ]; then
      for _ in $(seq 300); do
        grep -q "$waits" "$work/host_$name.log" 2>/dev/null && break
        sleep 0.1
      done
      # The scale moves (a new load is one that follows a moving or empty
      # scale), then settles with the load; again while the station, busy
      # connecting to the scale, has not recorded it.
      for _ in $(seq 10); do
        echo "remove 0.5" >"$work/balanca.in"
        sleep 1
        echo "place $load 0.5" >"$work/balanca.in"
        sleep 3
        [ "$(host_sql "select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001")" -gt "$before" ] && break
      done
    fi
  ) &
  local feeder=$!
  host_pids+=($feeder)
  "$host" --db "dbname=$db" --press btnIniciar --until "Edit1=$((before + 1 + pieces))" --wait 300 --print Edit1,Edit6 \
    --screenshot "$out/$name.png" >"$work/print_$name" 2>"$work/host_$name.log" || { cat "$work/host_$name.log" >&2; exit 1; }
  cat "$work/print_$name"
  # Nothing of this walk reaches the next one.
  wait "$feeder" || true
  if [ -n "$load" ]; then
    echo remove >"$work/balanca.in"
  fi
}

weighings() { # boxes (id range): box number, weight, entry form, consumed
  host_sql "select le.numero_caixa || '|' || pd.peso || '|' || pd.forma_entrada || '|' || le.cancelado
              from zorva_pec.pesagem_desossa pd join zorva_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
             where pd.id_ordem_producao = 7001 and le.id_lote_entrada between $1 and $2
             order by le.id_lote_entrada"
}

pallet() { # taken apart, and how many boxes still lie on it
  host_sql "select desmontado || '|' || (select count(*) from zorva_pcp.lote_entrada where id_pallet = $1)
              from zorva_pcp.pallet where id_pallet = $1"
}

# ---- an ordinary pallet in "Leitor" ------------------------------------------------------
printed=$(stat -c %s "$work/impressora.out" 2>/dev/null || echo 0)
walk ordinary L P9712 "" "" 3
grep -q 'pallet 9712 recorded: 3 box(es)' "$work/host_ordinary.log"
rows=$(weighings 90064 90066)
echo "ordinary pallet: $rows"
test "$rows" = "00097121|97.300|L|1
00097122|93.850|L|1
00097123|95.950|L|1"
test "$(pallet 9712)" = "1|0"
# The labels of the three pieces reach the printer once the pallet is recorded.
for _ in $(seq 50); do
  tail -c +"$((printed + 1))" "$work/impressora.out" 2>/dev/null >"$work/labels"
  grep -q "PESO LIQ. 95,950 KG" "$work/labels" && break
  sleep 0.1
done
for peso in 97,300 93,850 95,950; do
  grep -q "PESO LIQ. $peso KG" "$work/labels"
done

# ---- a hanging-line pallet in "Leitor e Balança" --------------------------------------------
walk hanging A P9711 "box(es) wait for the scale" 289.500 3
rows=$(weighings 90061 90063)
echo "hanging-line pallet: $rows"
test "$rows" = "00097111|96.100|A|1
00097112|94.700|A|1
00097113|95.400|A|1"
test "$(pallet 9711)" = "1|0"

# ---- a grouped lot in "Leitor e Balança" -----------------------------------------------------
walk grouped A OP00000500100000101 "kg wait for the scale" 60.000 1
boxes=$(host_sql "select le.peso || '|' || le.cancelado || '|' || (select count(*) from zorva_pec.pesagem_desossa pd
                                                               where pd.id_lote_entrada = le.id_lote_entrada)
                    from zorva_pcp.lote_entrada le where le.id_tabela_pcp = 5001 order by le.peso desc")
echo "grouped lot: $boxes"
# The two boxes of pallet 9714 (75 kg) reach the 60 kg: regrouped into the
# box weighed and one of 15 kg; the third box is not touched.
test "$boxes" = "60.000|1|1
30.000|0|0
15.000|0|0"
test "$(pallet 9714)" = "1|0"
echo "screenshots in $out"
