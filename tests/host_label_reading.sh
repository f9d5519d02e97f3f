#!/usr/bin/env bash
# A box label read end to end through the host, as an operator reads one: the
# demo terminal's serial bar-code reader is a simulator on a pseudo-terminal,
# its network scale a simulator that is emptied and loaded with 98.430 kg
# again and again. The first order of the list is opened on its line's form
# "Balança", the operator switches to "Leitor e Balança" and the reader sends
# the label of box 00012001 (96.250 kg in stock). The box opens the weighing
# and automatic weighing records the scale's settled load against it: exactly
# one new weighing row with the box, the net weight of the scale (less the
# trolley's 3.3 kg, not the box's own weight) and the form's entry code, and
# the box leaves stock as a weighing consumes it (cancelled today by the
# station's user). Then refused labels, read the same way, show their
# message and record nothing: the same box again (no longer in stock) and a
# box another order already weighed.
set -euo pipefail
host=$1
sim=$2
out=$3
. "$(dirname "$0")/host_plant.sh"
host_plant t_host_label_reading "$sim" "remove 0.5; wait 1; place 98.430 0.5; wait 4; loop"
# This plant reads box labels in "Leitor e Balança" (its cold-shrink
# parameter); the demo's line opens on "Balança".
host_sql "update zorva_pcp.parametros set utiliza_quebra_frio_desossa = 1"
test "$(host_sql "select forma_entrada_padrao from zorva_pcp.linha_producao where id_linha_producao = 1")" = B
mkdir -p "$out"

# The stock state of a box: cancelled, cancelled today, by whom.
box_state() {
  host_sql "select cancelado || '|' || coalesce((data_cancelamento = current_date)::text, '-') || '|'
                   || coalesce(usuario_cancelamento, '-')
              from zorva_pcp.lote_entrada where id_lote_entrada = $1"
}
user=$(host_sql "select upper(session_user)")
test "$(box_state 90001)" = "0|-|-"

before=$(host_sql "select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001")
last=$(host_sql "select coalesce(max(id_pesagem_desossa), 0) from zorva_pec.pesagem_desossa")
number=$((before + 1))
rm -f "$out/read.png"
# The number offered for the next piece moves on once the piece is recorded.
"$host" --db "dbname=$db" --press btnIniciar --press cxRadioGroup1_item3 --write "$work/leitor.in=00012001" \
  --until "Edit1=$((number + 1))" --wait 300 --print Edit3,Label13,Edit1 --screenshot "$out/read.png" >"$work/print_read"
cat "$work/print_read"
test -s "$out/read.png"
grep -qx 'Edit3=101' "$work/print_read"
grep -qx 'Label13=QUARTO DIANTEIRO BOVINO' "$work/print_read"

rows=$(host_sql "select numero || '|' || peso || '|' || forma_entrada || '|' || id_lote_entrada || '|' || sequencial_produto
                   from zorva_pec.pesagem_desossa where id_pesagem_desossa > $last order by id_pesagem_desossa")
echo "new weighing rows: $rows"
test "$rows" = "$number|95.130|A|90001|1"
test "$(box_state 90001)" = "1|true|$user"

# Refused labels: the message on top, nothing recorded, no box consumed.
weighings=$(host_sql "select count(*) from zorva_pec.pesagem_desossa")
while IFS='|' read -r label field message; do
  "$host" --db "dbname=$db" --press btnIniciar --press cxRadioGroup1_item3 --write "$work/leitor.in=$label" \
    --until "$field=$message" --print "$field" >"$work/print_refused"
  cat "$work/print_refused"
  grep -qxF "$field=$message" "$work/print_refused"
  test "$(host_sql "select count(*) from zorva_pec.pesagem_desossa")" -eq "$weighings"
done <<'CASES'
00012001|lblPnlMsg|Etiqueta não localizada no estoque!
00012011|caption|Etiqueta já lida na Desossa!
CASES
test "$(box_state 90001)" = "1|true|$user"
test "$(box_state 90011)" = "0|-|-"
echo "screenshot in $out"
