#!/usr/bin/env bash
# Opens the deboning station on a local demo plant.
#
#   ./run.sh [--xvfb] [host options: --language N --company N --modeless --screenshot FILE
#            --press NAME --type NAME=TEXT --write FILE=LINE ... --until NAME=TEXT --wait MS --print NAMES]
#   ./run.sh --db CONNINFO [--demo-plant] [--xvfb] [host options]
#   ./run.sh stop     stops the demo's simulated devices and its private database
#   ./run.sh reset    stop, then the demo plant goes back to its first state
#                     (its database, devices and station files are made anew
#                     on the next run)
#
# Without --db (and without PGHOST/PGDATABASE/PGSERVICE in the environment) a
# private PostgreSQL cluster under var/ is started or reused; its data is kept
# between runs. Its plant database is created or upgraded with demo data.
# A database given with --db (or by the PG* variables) is used as it is:
# nothing is written into it (no schema, no demo orders, no dates moved, no
# devices pointed at the simulators); the script says what it lacks and
# refuses one without the plant schema. --demo-plant loads the demo plant
# into it all the same, for a scratch database.
# The station works as the demo terminal DEMO (its simulated scale, reader and
# printer in var/devices) unless ClientName names another terminal, with its
# configuration folder var/station (its printer port files; labels go to the
# simulated printer). ZORVA_DEMO_VAR names another folder than var/.
# Passwords come from libpq's own means (~/.pgpass, a service file,
# PGPASSWORD); one written in --db is taken out of every command line.
set -euo pipefail
caller=$PWD
here=$(cd "$(dirname "$0")" && pwd)

# A password in --db is on this script's command line, which every user of
# the machine reads with ps: it moves to PGPASSWORD (seen by this user's
# processes only) and the script starts again without it, before anything else.
. "$here/db/conninfo.sh"
restart=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --db|--db=*)
      if [ "$1" = --db ]; then value=${2-}; shift $(($# > 1 ? 2 : 1)); else value=${1#--db=}; shift; fi
      if split_password "$value" && [ "$conninfo_had_password" -eq 1 ]; then
        warn_password_moved "--db"
        [ -z "$conninfo_password" ] || export PGPASSWORD=$conninfo_password
        value=$conninfo_without_password
        restart=1
      fi
      args+=(--db "$value") ;;
    *) args+=("$1"); shift ;;
  esac
done
if [ "$restart" -eq 1 ]; then
  exec bash "$0" "${args[@]}"
fi
set -- "${args[@]+"${args[@]}"}"

cd "$here"
root=$PWD
var=${ZORVA_DEMO_VAR:-$root/var}
case "$var" in /*) ;; *) var=$caller/$var ;; esac

absolute() {
  case "$1" in
    /*|"") printf '%s' "$1" ;;
    *) printf '%s/%s' "$caller" "$1" ;;
  esac
}

say() { echo "run.sh: $*" >&2; }

# The private cluster of the demo: local socket only, under var/.
bin=/usr/lib/postgresql/15/bin
data=$var/pg/data
sock=$var/pg/run
as=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  as=(runuser -u postgres --)
fi
cluster_running() { [ -f "$data/PG_VERSION" ] && "${as[@]}" "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; }

stop_demo() {
  if [ -d "$var/devices" ]; then
    ZORVA_DEMO_VAR=$var tools/demo-devices.sh stop
    say "simulated devices stopped ($var/devices)"
  fi
  if cluster_running; then
    "${as[@]}" "$bin/pg_ctl" -D "$data" -m fast -w -s stop
    say "private database stopped ($var/pg)"
  fi
}

case "${1:-}" in
  stop)
    stop_demo
    exit 0 ;;
  reset)
    stop_demo
    # Only what the demo itself made under its folder goes.
    rm -rf "$var/pg" "$var/devices" "$var/station" "$var/runtime"
    say "demo plant reset: the next ./run.sh creates its database, devices and station files anew"
    exit 0 ;;
esac

db=""
xvfb=0
demo_plant=0
walk=0
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --db) db=$2; shift 2 ;;
    --db=*) db=${1#--db=}; shift ;;
    --demo-plant) demo_plant=1; shift ;;
    --xvfb) xvfb=1; shift ;;
    -h|--help) sed -n '2,/^set -euo/{/^#/{s/^# \{0,1\}//;p}}' "$0" ; exit 0 ;;
    # A picture is saved where the caller asked, not in the station's folder.
    --screenshot) host_args+=("$1" "$(absolute "${2:-}")"); shift 2 ;;
    --screenshot=*) host_args+=("--screenshot=$(absolute "${1#--screenshot=}")"); shift ;;
    --until|--until=*) walk=1; host_args+=("$1"); shift ;;
    # The file a line is written to, too (a simulated device's FIFO).
    --write) w=${2:-}; host_args+=("$1" "$(absolute "${w%%=*}")=${w#*=}"); shift 2 ;;
    --write=*) w=${1#--write=}; host_args+=("--write=$(absolute "${w%%=*}")=${w#*=}"); shift ;;
    *) host_args+=("$1"); shift ;;
  esac
done

say "checking the packages the station needs ..."
tools/install-deps.sh
say "building (the first build takes several minutes) ..."
tools/build.sh

private=0
if [ -z "$db" ] && [ -z "${PGHOST:-}${PGDATABASE:-}${PGSERVICE:-}" ]; then
  private=1
  # Trust on a socket only its owner can reach: nobody else on the machine gets in.
  mkdir -p "$var/pg" "$sock"
  [ "$(id -u)" -eq 0 ] && chown -R postgres: "$var/pg"
  chmod 700 "$sock"
  if [ ! -f "$data/PG_VERSION" ]; then
    say "creating the private PostgreSQL cluster in $var/pg ..."
    "${as[@]}" "$bin/initdb" -D "$data" -U "$owner" --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  if ! cluster_running; then
    say "starting the private database ..."
    "${as[@]}" "$bin/pg_ctl" -D "$data" -l "$var/pg/server.log" -w -s \
      -o "-c listen_addresses='' -c unix_socket_directories='$sock' -c unix_socket_permissions=0700" start
  fi
  export PGHOST=$sock PGUSER=$owner PGDATABASE=zorva
  unset PGPORT
fi
if [ -n "$db" ]; then
  # setup.sh speaks libpq variables; hand the connection string over as a service-less dbname.
  export PGDATABASE=$db
fi

# The given plant database is used as it is: read-only, it is asked which of
# the plant's schema files it has; one without the plant schema is refused.
check_plant_database() {
  local target=${PGDATABASE:-} applied missing=() file name
  local psql_ro=(env PGOPTIONS="${PGOPTIONS:-} -c default_transaction_read_only=on" psql -X -q -At -v ON_ERROR_STOP=1)
  [ -n "$target" ] && psql_ro+=(-d "$target")
  if ! applied=$("${psql_ro[@]}" -c "select to_regclass('zorva.versao_esquema') is not null" 2>&1); then
    say "cannot read the plant database: $applied"
    exit 1
  fi
  if [ "$applied" != t ]; then
    say "the database given has no plant schema (no zorva.versao_esquema); nothing was written into it."
    say "Create or upgrade the plant schema with db/setup.sh (PGDATABASE=CONNINFO db/setup.sh), or load the"
    say "demo plant into a scratch database with ./run.sh --db CONNINFO --demo-plant."
    exit 1
  fi
  applied=$("${psql_ro[@]}" -c "select string_agg(arquivo, ' ') from zorva.versao_esquema")
  for file in db/schema/[0-9][0-9][0-9]_*.sql; do
    name=$(basename "$file")
    [[ " $applied " == *" $name "* ]] || missing+=("$name")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    say "warning: the plant database lacks ${#missing[@]} schema file(s) of this version: ${missing[*]}"
    say "upgrade it with db/setup.sh; the station opens on it as it is."
  fi
}

# The demo terminal's scale, reader and label printer (simulated), in this
# checkout's own folder with a scale port free now; the terminal is pointed at them.
devices=$var/devices
simulated=0
if [ "$private" -eq 1 ] || [ "$demo_plant" -eq 1 ]; then
  say "starting the simulated scale, reader and printer ..."
  if ZORVA_DEMO_VAR=$var tools/demo-devices.sh start; then
    simulated=1
    say "loading or upgrading the demo plant ..."
    db/setup.sh --demo --demo-devices "$devices"
  else
    say "warning: the simulated devices did not all start (see $devices/)"
    db/setup.sh --demo
  fi
else
  check_plant_database
fi

# The workstation's name, as the plant's terminal tables know it.
export ClientName=${ClientName:-DEMO}

# The station's configuration folder keeps its printer port files (the
# weighing screen's port in PORTIMPRESSORA.INI, the printer choice and the
# graphics port in PORT.INI). With the simulated devices, until the operator
# chooses another port, labels go to the simulated printer. Files that still
# name the shared /tmp folder of older demos are rewritten.
station=$var/station
mkdir -p "$station"
export ZORVA_CONFIG_DIR=$station
if [ "$simulated" -eq 1 ]; then
  printer=$devices/impressora
  if [ ! -e "$station/PORTIMPRESSORA.INI" ] || grep -q /tmp/zorva-demo/ "$station/PORTIMPRESSORA.INI"; then
    printf '[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=%s\r\n' "$printer" >"$station/PORTIMPRESSORA.INI"
  fi
  if [ ! -e "$station/PORT.INI" ] || grep -q /tmp/zorva-demo/ "$station/PORT.INI"; then
    printf '[PORTA] %s\r\n[F_PesagemQuarteioImpressora]\r\nPORT=%s\r\n' "$printer" "$printer" >"$station/PORT.INI"
  fi
fi

# Qt wants a private runtime folder; without a session there is none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$var/runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi

host=("$root/build/host/zorva-host")
if [ -n "$db" ]; then
  host+=(--db "$db")
fi
cd "$station"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$QT_QPA_PLATFORM" != offscreen ] && [ "$xvfb" -ne 1 ]; then
  cat >&2 <<MSG
There is no display to open the station on. Either
  - run it inside a desktop session (DISPLAY or WAYLAND_DISPLAY set), or
  - ./run.sh --xvfb --screenshot station.png   (virtual display; saves a picture),
  - ./run.sh --xvfb --press btnIniciar --type Edit3=101 --until "Label28=Peso Confirmado!" --screenshot weighing.png
    (opens the first order, types its product, which switches the scale on, and saves a picture once the
    simulated scale's load is recorded), or
  - QT_QPA_PLATFORM=offscreen ./run.sh --screenshot station.png
MSG
  exit 1
fi
if [ "$walk" -eq 1 ]; then
  say "opening the station; the walk waits for the simulated scale's next settled load (up to 30-40 s) ..."
else
  say "opening the station ..."
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$QT_QPA_PLATFORM" != offscreen ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${host[@]}" "${host_args[@]}"
fi
[ -z "$QT_QPA_PLATFORM" ] && unset QT_QPA_PLATFORM
exec "${host[@]}" "${host_args[@]}"
