# Sourced by the host tests. host_plant NAME SIM LOAD makes database NAME_$$,
# a clone of the demo plant, whose terminal DEMO works with simulated devices:
# a network scale following the load script LOAD (and the commands written to
# the FIFO $work/balanca.in), the serial bar-code reader
# (a code written to the FIFO $work/leitor.in is read) and a label printer FIFO ($work/impressora, its jobs collected in
# $work/impressora.out). The station runs in $work/station, the current folder
# afterwards, whose port file sends the weighing screen's labels to that
# printer. Sets db and work; everything goes on exit.
host_plant() {
  local name=$1 sim=$2 load=$3 port
  db="${name}_$$"
  work=$(mktemp -d)
  host_pids=()
  trap host_plant_cleanup EXIT
  "$(dirname "${BASH_SOURCE[0]}")/clone_template.sh" "$db"
  python3 "$sim" scale --tcp 127.0.0.1:0 --format generic --decimals 3 --start 2 --stop 13 \
    --stable-char E --motion-char O --interval 0.2 --load "$load" --input "$work/balanca.in" >"$work/scale.log" 2>&1 &
  host_pids+=($!)
  host_ready "$work/scale.log"
  port=$(sed -n 's/.*tcp=[^ ]*:\([0-9]*\).*/\1/p' "$work/scale.log")
  python3 "$sim" reader --pty "$work/leitor" --stop '\r' --input "$work/leitor.in" >"$work/reader.log" 2>&1 &
  host_pids+=($!)
  host_ready "$work/reader.log"
  python3 "$sim" printer --fifo "$work/impressora" --out "$work/impressora.out" >"$work/printer.log" 2>&1 &
  host_pids+=($!)
  host_ready "$work/printer.log"
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" -v port="$port" -v leitor="$work/leitor" <<'SQL'
update zorva_pcp.parametro_balanca_item set ip_porta = :port where padrao = 1 and comunicacao = 'I';
update zorva_pcp.parametro_balanca set porta_leitor = :'leitor' where estacao = 'DEMO';
SQL
  mkdir -p "$work/station"
  printf '[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=%s\r\n' "$work/impressora" >"$work/station/PORTIMPRESSORA.INI"
  cd "$work/station"
  export ClientName=DEMO ZORVA_CONFIG_DIR=$work/station
}

host_ready() { # log: waits for the simulator's "ready" line
  for _ in $(seq 50); do
    grep -q '^ready' "$1" && return 0
    sleep 0.1
  done
  cat "$1" >&2
  return 1
}

host_plant_cleanup() {
  local pid
  for pid in "${host_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  cd /
  echo 'DROP DATABASE IF EXISTS :"db" WITH (FORCE)' | psql -X -q -d postgres -v db="$db" >/dev/null 2>&1 || true
  rm -rf "$work"
}

# A query's result, unaligned.
host_sql() {
  psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" -c "$1"
}
