#!/usr/bin/env bash
# ./run.sh and the databases it is given or keeps:
#   - --db on a database without the plant schema: refused with a clear
#     message, and the database is left empty;
#   - --db on a plant database: the station opens on it as it is; nothing of
#     the demo is written (dates, devices, demo files), a schema file it
#     lacks is named;
#   - the private demo plant: "./run.sh stop" stops its database and
#     simulators, "./run.sh reset" brings it back to its first state.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
empty="t_run_empty_$$"
plant="t_run_plant_$$"
work=$(mktemp -d)
# As root the private cluster runs as postgres, which must reach it.
chmod 711 "$work"

cleanup() {
  env -u PGHOST -u PGPORT -u PGDATABASE -u PGUSER ZORVA_DEMO_VAR="$work/var" "$root/run.sh" stop >/dev/null 2>&1 || true
  psql -X -q -d postgres -v a="$empty" -v b="$plant" >/dev/null 2>&1 <<'SQL' || true
DROP DATABASE IF EXISTS :"a" WITH (FORCE);
DROP DATABASE IF EXISTS :"b" WITH (FORCE);
SQL
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "run_demo: failed at line $LINENO" >&2' ERR

sql() { # database, statement
  psql -X -q -At -v ON_ERROR_STOP=1 -d "$1" -c "$2"
}
run() { # log name, run.sh arguments...
  local log=$1
  shift
  env -u PGDATABASE ZORVA_DEMO_VAR="$work/var" QT_QPA_PLATFORM=offscreen "$root/run.sh" "$@" \
    >"$work/$log.out" 2>"$work/$log.err"
}

# -- a database without the plant schema ---------------------------------------
psql -X -q -v ON_ERROR_STOP=1 -d postgres -v db="$empty" <<'SQL'
CREATE DATABASE :"db";
SQL
if run empty --db "dbname=$empty" --screenshot "$work/empty.png"; then
  echo "run.sh opened the station on a database without the plant schema" >&2
  exit 1
fi
grep -q 'has no plant schema' "$work/empty.err" || { cat "$work/empty.err" >&2; exit 1; }
grep -q 'nothing was written' "$work/empty.err"
test ! -e "$work/empty.png"
test "$(sql "$empty" "select count(*) from pg_namespace where nspname !~ '^(pg_|information_schema)' and nspname <> 'public'")" = 0
test "$(sql "$empty" "select count(*) from pg_class c join pg_namespace n on n.oid = c.relnamespace where n.nspname = 'public'")" = 0
test ! -d "$work/var/devices" # no simulator was started for it

# -- a plant database ----------------------------------------------------------
"$root/tests/clone_template.sh" "$plant"
# Marks that the demo set-up would change: an order's date (the demo moves
# its dates to today), the demo terminal's scale port (pointed at the
# simulators) and a demo file's record (applied again).
sql "$plant" "update zorva_pcp.ordem_producao set data = timestamp '2001-02-03 00:00' where id_ordem_producao = 7001;
              update zorva_pcp.parametro_balanca_item set ip_porta = 1 where comunicacao = 'I';
              delete from zorva.versao_demo where arquivo = '060_etiquetas_pesagem.sql';
              delete from zorva.versao_esquema where arquivo = '056_privilegios.sql'"
snapshot() {
  sql "$plant" "select (select string_agg(id_ordem_producao || ':' || data, ',' order by id_ordem_producao) from zorva_pcp.ordem_producao),
                       (select string_agg(coalesce(ip_porta::text, '-'), ',' order by id_parametro_balanca_item) from zorva_pcp.parametro_balanca_item),
                       (select count(*) from zorva.versao_demo), (select count(*) from zorva.versao_esquema),
                       (select count(*) from zorva_pec.pesagem_desossa)"
}
before=$(snapshot)
run plant --db "dbname=$plant" --wait 500 --screenshot "$work/plant.png" || { cat "$work/plant.err" >&2; exit 1; }
test -s "$work/plant.png"
test "$(snapshot)" = "$before"
grep -q 'lacks 1 schema file(s) of this version: 056_privilegios.sql' "$work/plant.err" || { cat "$work/plant.err" >&2; exit 1; }
test ! -d "$work/var/devices"

# -- the private demo plant: stop and reset ------------------------------------
demo() { # log name, run.sh arguments...
  local log=$1
  shift
  env -u PGHOST -u PGPORT -u PGDATABASE -u PGUSER -u PGSERVICE ZORVA_DEMO_VAR="$work/var" QT_QPA_PLATFORM=offscreen \
    "$root/run.sh" "$@" >"$work/$log.out" 2>"$work/$log.err" || { cat "$work/$log.err" >&2; return 1; }
}
private() { # statement on the private demo database
  env -u PGPORT -u PGSERVICE PGHOST="$work/var/pg/run" PGUSER="$(stat -c %U "$work/var/pg/data")" \
    psql -X -q -At -v ON_ERROR_STOP=1 -d zorva -c "$1"
}
cluster_up() {
  local as=()
  [ "$(id -u)" -eq 0 ] && as=(runuser -u postgres --)
  "${as[@]}" /usr/lib/postgresql/15/bin/pg_ctl -D "$work/var/pg/data" status >/dev/null 2>&1
}
demo first --wait 500 --screenshot "$work/demo1.png"
test -s "$work/demo1.png"
grep -q 'opening the station' "$work/first.err" # it says what it is doing
cluster_up
scale=$(cat "$work/var/devices/balanca.pid")
kill -0 "$scale"
weighings=$(private "select count(*) from zorva_pec.pesagem_desossa")
private "delete from zorva_pec.pesagem_desossa"
test "$(private "select count(*) from zorva_pec.pesagem_desossa")" = 0

demo stop stop
! cluster_up
! kill -0 "$scale" 2>/dev/null
grep -q 'private database stopped' "$work/stop.err"
grep -q 'simulated devices stopped' "$work/stop.err"

demo reset reset
test ! -e "$work/var/pg"
demo second --wait 500 --screenshot "$work/demo2.png"
test -s "$work/demo2.png"
test "$(private "select count(*) from zorva_pec.pesagem_desossa")" = "$weighings"
echo "--db left an empty database and a plant database as they were; stop and reset work on the private demo"
