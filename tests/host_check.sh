#!/usr/bin/env bash
# zorva-host --check on a clone of the demo plant. A new terminal NOVO01 is
# set up for a station login of its own by the technician's guide's worked
# example, taken from the guide itself, with a serial scale and a serial
# reader on pseudo-terminals and the label printer a FIFO that is read: the
# check is clean. Then, each on its own copy of that plant, one piece is
# missing or wrong; the check must name it and exit with 1. No password of
# the connection string ever shows in its output.
set -euo pipefail
host=$1
sim=$2
guide=$3
. "$(dirname "$0")/host_plant.sh"
host_plant t_host_check "$sim" "loop"
role="check_$$"
cases=()
check_cleanup() {
  local c
  for c in "${cases[@]}"; do
    echo 'DROP DATABASE IF EXISTS :"c" WITH (FORCE)' | psql -X -q -d postgres -v c="$c" >/dev/null 2>&1 || true
  done
  host_plant_cleanup
  echo 'DROP ROLE IF EXISTS :"r"' | psql -X -q -d postgres -v r="$role" >/dev/null 2>&1 || true
}
trap check_cleanup EXIT

echo 'CREATE ROLE :"r" LOGIN IN ROLE zorva_user' | psql -X -q -v ON_ERROR_STOP=1 -d postgres -v r="$role"
python3 "$sim" scale --pty "$work/balanca" --format generic --decimals 3 --start 2 --stop 13 \
  --stable-char E --motion-char O --interval 0.2 --load loop >"$work/scale_pty.log" 2>&1 &
host_pids+=($!)
host_ready "$work/scale_pty.log"

# The guide's worked example, as written there.
awk '/<!-- worked-example -->/ { on = 1; next } on && /^```sql/ { sql = 1; next } sql && /^```/ { exit } sql' \
  "$guide" >"$work/novo_terminal.sql"
test -s "$work/novo_terminal.sql"
psql -X -q -v ON_ERROR_STOP=1 -1 -d "$db" -v empresa=1 -v linha=1 -v usuario="$role" -v terminal=novo01 \
  -v balanca="$work/balanca" -v leitor="$work/leitor" -f "$work/novo_terminal.sql"
# Run again, it adds nothing.
psql -X -q -v ON_ERROR_STOP=1 -1 -d "$db" -v empresa=1 -v linha=1 -v usuario="$role" -v terminal=novo01 \
  -v balanca="$work/balanca" -v leitor="$work/leitor" -f "$work/novo_terminal.sql"
test "$(host_sql "select count(*) from zorva_pcp.parametro_balanca where estacao = 'NOVO01'")" = 1
test "$(host_sql "select count(*) from zorva_pcp.parametro_balanca_item i join zorva_pcp.parametro_balanca p
                  using (id_parametro_balanca) where p.estacao = 'NOVO01'")" = 1

secret="Segredo-$$-x"
check() { # database, extra options...: the check's output in $work/out, its status echoed
  local d=$1; shift
  local rc=0
  ClientName=NOVO01 "$host" --check --db "dbname=$d user=$role password=$secret" "$@" >"$work/out" 2>&1 || rc=$?
  if grep -qF "$secret" "$work/out"; then echo "the password shows in the check's output" >&2; exit 1; fi
  echo "$rc"
}

rc=$(check "$db")
cat "$work/out"
test "$rc" = 0 || { echo "the check of the guide's terminal is not clean" >&2; exit 1; }
grep -q '^ok .*terminal NOVO01 has its device row' "$work/out"
grep -q "^ok .*the scale BALANÇA DE PISO: the port $work/balanca opens" "$work/out"
grep -q "^ok .*the bar-code reader: the port $work/leitor opens" "$work/out"
grep -q "^ok .*the label printer: the printer FIFO $work/impressora is read" "$work/out"
grep -q '^The station can work on terminal NOVO01' "$work/out"
# The terminal by option: the demo's own is clean too (its network scale answers).
rc=$(check "$db" --terminal demo)
test "$rc" = 0 || { cat "$work/out"; exit 1; }
grep -q 'the scale BALANÇA DE PISO (TCP) answers at 127.0.0.1:' "$work/out"

touch "$work/plain"
mkfifo "$work/unread"
ln -s "$work/impressora" "$work/link"
closed=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
U="upper('$role')"
ITEM="update zorva_pcp.parametro_balanca_item i set %s from zorva_pcp.parametro_balanca p
      where p.id_parametro_balanca = i.id_parametro_balanca and p.estacao = 'NOVO01'"
# name | what breaks it (SQL, or "printer PORT" for the printer port file) | what the check says
table=(
  "no line|delete from zorva_pcp.usuario_linha_producao where usuario = $U|no line of company 1 may be used by ${role^^}.*is not given to ${role^^} in zorva_pcp.usuario_linha_producao"
  "line inactive|update zorva_pcp.linha_producao set ativa = 0 where id_linha_producao = 1|1 DESOSSA BOVINOS is not active"
  "no company|delete from zorva.usuario_empresa where codigo_empresa = 1|the login ${role^^} may not see company 1"
  "no parameters|delete from zorva_pcp.parametros where codigo_empresa = 1|company 1 has no production parameters"
  "no device row|delete from zorva_pcp.parametro_balanca where estacao = 'NOVO01'|no device row for terminal NOVO01 of company 1.*the company's terminals are DEMO"
  "no default scale|$(printf "$ITEM" "padrao = 0")|terminal NOVO01 has no default scale"
  "scale port absent|$(printf "$ITEM" "porta = '/dev/ttyNOPE7'")|the scale BALANÇA DE PISO: the port /dev/ttyNOPE7 does not exist"
  "scale port a file|$(printf "$ITEM" "porta = '$work/plain'")|$work/plain is not a serial port"
  "network scale silent|$(printf "$ITEM" "comunicacao = 'I', ip = '127.0.0.1', ip_porta = $closed")|nothing answers at 127.0.0.1:$closed"
  "network scale without address|$(printf "$ITEM" "comunicacao = 'I', ip = null, ip_porta = null")|is a network scale (comunicacao 'I') without its address"
  "reader port absent|update zorva_pcp.parametro_balanca set porta_leitor = 'ttyNOPE8' where estacao = 'NOVO01'|the bar-code reader: the port /dev/ttyNOPE8 does not exist"
  "reader without port|update zorva_pcp.parametro_balanca set porta_leitor = null where estacao = 'NOVO01'|the bar-code reader is serial but has no port"
  "second reader absent|update zorva_pcp.parametro_balanca set ativa_leitor_2 = 1, tipo_leitor_2 = 'S', porta_leitor_2 = 'COM9' where estacao = 'NOVO01'|the second bar-code reader: the port /dev/ttyS8 does not exist"
  "printer FIFO unread|printer $work/unread|nobody reads the printer FIFO $work/unread"
  "printer a link|printer $work/link|the printer port $work/link is a symbolic link"
  "printer device absent|printer LPT7|the printer port /dev/lp6 does not exist"
  "line layout absent|update zorva_pcp.linha_producao set id_layout_etq_entrada_desossa = 998 where id_linha_producao = 1|line 1 DESOSSA BOVINOS names the label layout 998, which zorva_ven.layout_exp lacks"
  "layout inactive|update zorva_ven.layout_exp set ativo = 'N' where id_layout_exp = 2|material 1001 QUARTO DIANTEIRO BOVINO names the label layout 2, which is not active"
  "destination layout absent|update zorva_pec.destino_abate set layout_etiqueta = 997 where imprime_etiqueta = 1|destination .* names the label layout 997"
  "rights taken|revoke select on zorva_pcp.parametro_balanca from zorva_user|lacks rights the station needs: reading zorva_pcp.parametro_balanca"
  "recording not allowed|revoke execute on all functions in schema zorva_pec from zorva_user, public|lacks rights the station needs: running zorva_pec.estornar_pesagem_desossa, running zorva_pec.grava_pesagem_desossa "
)
failed=0
n=0
for row in "${table[@]}"; do
  IFS='|' read -r name action expected <<<"$row"
  n=$((n + 1))
  c="${db}_c$n"
  cases+=("$c")
  echo 'CREATE DATABASE :"c" TEMPLATE :"t"' | psql -X -q -v ON_ERROR_STOP=1 -d postgres -v c="$c" -v t="$db"
  cp "$work/station/PORTIMPRESSORA.INI" "$work/station/PORTIMPRESSORA.INI.good"
  if [[ $action == printer\ * ]]; then
    printf '[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=%s\r\n' "${action#printer }" >"$work/station/PORTIMPRESSORA.INI"
  else
    psql -X -q -v ON_ERROR_STOP=1 -d "$c" -c "$action"
  fi
  rc=$(check "$c")
  mv "$work/station/PORTIMPRESSORA.INI.good" "$work/station/PORTIMPRESSORA.INI"
  if [ "$rc" != 1 ] || ! grep -Eq "^error +.*$expected" "$work/out" || ! grep -q '^The station cannot work on terminal NOVO01' "$work/out"; then
    echo "--- $name: exit $rc, expected an error matching: $expected" >&2
    cat "$work/out" >&2
    failed=1
  else
    echo "$name: $(grep -E "^error +.*$expected" "$work/out" | head -1)"
  fi
  echo 'DROP DATABASE IF EXISTS :"c" WITH (FORCE)' | psql -X -q -d postgres -v c="$c" >/dev/null
done

# A login that is no station login is told so.
echo 'REVOKE zorva_user FROM :"r"' | psql -X -q -v ON_ERROR_STOP=1 -d postgres -v r="$role"
rc=$(check "$db")
test "$rc" = 1
grep -Eq "^error +the login ${role^^} is not a station login" "$work/out" || { cat "$work/out"; exit 1; }
# A database that cannot be reached: 2, and still no password.
rc=$(check "${db}_absent")
test "$rc" = 2
test "$failed" = 0
echo "configuration check: the guide's terminal clean, $n missing pieces named"
