#!/usr/bin/env bash
# Opens the deboning station on a local demo plant.
#
#   ./run.sh [--db CONNINFO] [--xvfb] [host options: --language N --company N --modeless --screenshot FILE
#            --press NAME --type NAME=TEXT ... --until NAME=TEXT --wait MS --print NAMES]
#
# Without --db (and without PGHOST/PGDATABASE/PGSERVICE in the environment) a
# private PostgreSQL cluster under var/ is started or reused; its data is kept
# between runs. The plant database is created or upgraded with demo data. The
# station works as the demo terminal DEMO (its simulated scale, reader and
# printer in var/devices) unless ClientName names another terminal, in the
# working folder var/station (its printer port files; labels go to the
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

db=""
xvfb=0
host_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --db) db=$2; shift 2 ;;
    --db=*) db=${1#--db=}; shift ;;
    --xvfb) xvfb=1; shift ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    # A picture is saved where the caller asked, not in the station's folder.
    --screenshot) host_args+=("$1" "$(absolute "${2:-}")"); shift 2 ;;
    --screenshot=*) host_args+=("--screenshot=$(absolute "${1#--screenshot=}")"); shift ;;
    *) host_args+=("$1"); shift ;;
  esac
done

tools/install-deps.sh
tools/build.sh

if [ -z "$db" ] && [ -z "${PGHOST:-}${PGDATABASE:-}${PGSERVICE:-}" ]; then
  # The private cluster: local socket only, under var/.
  bin=/usr/lib/postgresql/15/bin
  data=$var/pg/data
  sock=$var/pg/run
  as=()
  owner=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    owner=postgres
    as=(runuser -u postgres --)
  fi
  # Trust on a socket only its owner can reach: nobody else on the machine gets in.
  mkdir -p "$var/pg" "$sock"
  [ "$(id -u)" -eq 0 ] && chown -R postgres: "$var/pg"
  chmod 700 "$sock"
  if [ ! -f "$data/PG_VERSION" ]; then
    echo "Creating the private PostgreSQL cluster in $var/pg ..."
    "${as[@]}" "$bin/initdb" -D "$data" -U "$owner" --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  if ! "${as[@]}" "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; then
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

# The demo terminal's scale, reader and label printer (simulated), in this
# checkout's own folder with a scale port free now; the terminal is pointed at them.
devices=$var/devices
if ZORVA_DEMO_VAR=$var tools/demo-devices.sh start; then
  db/setup.sh --demo --demo-devices "$devices"
else
  echo "warning: the simulated devices did not all start (see $devices/)" >&2
  db/setup.sh --demo
fi

# The workstation's name, as the plant's terminal tables know it.
export ClientName=${ClientName:-DEMO}

# The station's working folder keeps its printer port files (the weighing
# screen's port in PORTIMPRESSORA.INI, the printer choice and the graphics
# port in PORT.INI). Until the operator chooses another port, labels go to the
# simulated printer. Files that still name the shared /tmp folder of older
# demos are rewritten.
station=$var/station
mkdir -p "$station"
printer=$devices/impressora
if [ ! -e "$station/PORTIMPRESSORA.INI" ] || grep -q /tmp/zorva-demo/ "$station/PORTIMPRESSORA.INI"; then
  printf '[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=%s\r\n' "$printer" >"$station/PORTIMPRESSORA.INI"
fi
if [ ! -e "$station/PORT.INI" ] || grep -q /tmp/zorva-demo/ "$station/PORT.INI"; then
  printf '[PORTA] %s\r\n[F_PesagemQuarteioImpressora]\r\nPORT=%s\r\n' "$printer" "$printer" >"$station/PORT.INI"
fi

host=("$root/build/host/zorva-host")
if [ -n "$db" ]; then
  host+=(--db "$db")
fi
cd "$station"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$QT_QPA_PLATFORM" != offscreen ]; then
  if [ "$xvfb" -eq 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${host[@]}" "${host_args[@]}"
  fi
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
[ -z "$QT_QPA_PLATFORM" ] && unset QT_QPA_PLATFORM
exec "${host[@]}" "${host_args[@]}"
