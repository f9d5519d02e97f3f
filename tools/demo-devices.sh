#!/usr/bin/env bash
# Starts or stops the devices of the demo terminal DEMO in the background:
#   - the scale: generic frames (STX, 'E' settled / 'O' in motion, six digits
#     with three decimals, CR) as a TCP server on 127.0.0.1:9100 and on a
#     pseudo-terminal linked at /tmp/zorva-demo/balanca, following a loop of
#     forequarters of 98.430 and 91.075 kg on the trolley (the demo order's
#     product weighs 95 kg on average; "echo 'place 12.5' >
#     var/devices/balanca.in" adds a command);
#   - the bar-code reader: a pseudo-terminal linked at /tmp/zorva-demo/leitor
#     (codes end with CR; "echo CODE > var/devices/leitor.in" sends one);
#   - the label printer: the FIFO /tmp/zorva-demo/impressora, whose jobs are
#     collected in /tmp/zorva-demo/impressora.out.
# Idempotent: what already runs is left alone. PIDs and logs in var/devices/.
#
#   tools/demo-devices.sh start|stop|status
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
run=$root/var/devices
demo=${ZORVA_DEMO_DEVICES:-/tmp/zorva-demo}
sim=$root/tools/device_sim.py
mkdir -p "$run"

running() { # name
  local f=$run/$1.pid
  [ -f "$f" ] || return 1
  local pid
  pid=$(cat "$f")
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && grep -q device_sim "/proc/$pid/cmdline" 2>/dev/null
}

start_one() { # name, then the simulator's arguments
  local name=$1
  shift
  if running "$name"; then
    return 0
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
    mkdir -p "$demo"
    start_one balanca scale --tcp 127.0.0.1:9100 --pty "$demo/balanca" --format generic \
      --decimals 3 --start 2 --stop 13 --stable-char E --motion-char O --interval 0.2 \
      --input "$run/balanca.in" --load "zero; wait 4; place 98.430 2; wait 8; remove 1; wait 4; place 91.075 2; wait 8; remove 1; wait 4; loop"
    start_one leitor reader --pty "$demo/leitor" --stop '\r' --interval 1 --input "$run/leitor.in"
    start_one impressora printer --fifo "$demo/impressora" --out "$demo/impressora.out"
    ;;
  stop)
    stop_one balanca
    stop_one leitor
    stop_one impressora
    ;;
  status)
    for n in balanca leitor impressora; do
      if running "$n"; then echo "$n: running (pid $(cat "$run/$n.pid"))"; else echo "$n: stopped"; fi
    done
    ;;
  *)
    echo "usage: $0 start|stop|status" >&2
    exit 2
    ;;
esac
