#!/usr/bin/env bash
# Starts or stops the devices of the demo terminal DEMO in the background,
# all of them in var/devices of this checkout (ZORVA_DEMO_VAR/devices when
# set), a folder only its owner can enter:
#   - the scale: generic frames (STX, 'E' settled / 'O' in motion, six digits
#     with three decimals, CR) as a TCP server on 127.0.0.1 at a port free at
#     start (written to balanca.port) and on a pseudo-terminal linked at
#     balanca, following a loop of forequarters of 98.430 and 91.075 kg on the
#     trolley (the demo order's product weighs 95 kg on average; "echo 'place
#     12.5' > var/devices/balanca.in" adds a command);
#   - the bar-code reader: a pseudo-terminal linked at leitor (codes end with
#     CR; "echo CODE > var/devices/leitor.in" sends one);
#   - the label printer: the FIFO impressora, whose jobs are collected in
#     impressora.out and kept one a file in impressora.jobs/, each with a
#     PNG picture of its labels (job-NNNN.png) once build/tools/zpl_png is
#     built.
# Each checkout has its own devices and ports: two demos on one machine never
# talk to each other's simulators. Idempotent: what already runs is left
# alone. PIDs and logs are kept there too.
#
#   tools/demo-devices.sh start|stop|status
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
run=${ZORVA_DEMO_VAR:-$root/var}/devices
sim=$root/tools/device_sim.py
mkdir -p "$run"
chmod 700 "$run"

running() { # name
  local f=$run/$1.pid
  [ -f "$f" ] || return 1
  local pid
  pid=$(cat "$f")
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && grep -q device_sim "/proc/$pid/cmdline" 2>/dev/null
}

start_one() { # name, the file that shows it runs here, then the simulator's arguments
  local name=$1 sign=$2
  shift 2
  if running "$name"; then
    [ -e "$sign" ] && return 0
    stop_one "$name" # one started elsewhere (an older demo's shared folder)
  fi
  rm -f "$run/$name.pid"
  nohup python3 "$sim" "$@" --pidfile "$run/$name.pid" </dev/null >"$run/$name.log" 2>&1 &
  # Wait until the device exists.
  for _ in $(seq 50); do
    grep -q '^ready' "$run/$name.log" 2>/dev/null && return 0
    kill -0 $! 2>/dev/null || break
    sleep 0.1
  done
  echo "demo-devices: $name did not start:" >&2
  cat "$run/$name.log" >&2
  return 1
}

stop_one() { # name
  local f=$run/$1.pid
  if running "$1"; then
    local pid
    pid=$(cat "$f")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 30); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$f"
}

case "${1:-}" in
  start)
    if ! running balanca || [ ! -s "$run/balanca.port" ]; then
      rm -f "$run/balanca.port"
      start_one balanca "$run/balanca" scale --tcp 127.0.0.1:0 --pty "$run/balanca" --format generic \
        --decimals 3 --start 2 --stop 13 --stable-char E --motion-char O --interval 0.2 \
        --input "$run/balanca.in" --load "zero; wait 4; place 98.430 2; wait 8; remove 1; wait 4; place 91.075 2; wait 8; remove 1; wait 4; loop"
      sed -n 's/.*tcp=[^ ]*:\([0-9]*\).*/\1/p' "$run/balanca.log" >"$run/balanca.port"
    fi
    start_one leitor "$run/leitor" reader --pty "$run/leitor" --stop '\r' --interval 1 --input "$run/leitor.in"
    # Each label job is also kept in impressora.jobs/, with its picture when
    # the label preview tool is built.
    preview=()
    [ -x "$root/build/tools/zpl_png" ] && preview=(--preview "$root/build/tools/zpl_png")
    start_one impressora "$run/impressora" printer --fifo "$run/impressora" --out "$run/impressora.out" \
      --jobs "$run/impressora.jobs" "${preview[@]}"
    ;;
  stop)
    stop_one balanca
    stop_one leitor
    stop_one impressora
    rm -f "$run/balanca.port"
    ;;
  status)
    for n in balanca leitor impressora; do
      if running "$n"; then echo "$n: running (pid $(cat "$run/$n.pid"))"; else echo "$n: stopped"; fi
    done
    if running balanca && [ -s "$run/balanca.port" ]; then echo "balanca: TCP 127.0.0.1:$(cat "$run/balanca.port")"; fi
    ;;
  *)
    echo "usage: $0 start|stop|status" >&2
    exit 2
    ;;
esac
