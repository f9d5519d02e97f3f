#!/usr/bin/env bash
# A private CUPS server for the printing suites, with two raw queues whose
# device is a backend of ours that writes every job to a file of its own.
#
#   tests/cups_queue.sh start DIR   prints CUPS_SERVER=<socket> when running
#   tests/cups_queue.sh stop DIR
#
# Queues: ZEBRA_GENERIC_TESTE (jobs in DIR/jobs/ZEBRA_GENERIC_TESTE/) and
# ESCRITORIO_TESTE, the default (jobs in DIR/jobs/ESCRITORIO_TESTE/).
# Installs Debian's cups-daemon and cups-client when missing (as root or with
# sudo). Exits 77 when CUPS cannot run on this machine.
set -euo pipefail

action=${1:-}
dir=${2:-}
[[ -n $action && -n $dir ]] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

stop() {
    if [[ -f $dir/cupsd.pid ]]; then
        kill "$(cat "$dir/cupsd.pid")" 2>/dev/null || true
        rm -f "$dir/cupsd.pid"
    fi
}

if [[ $action == stop ]]; then
    stop
    exit 0
fi
[[ $action == start ]] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo -n"
    export DEBIAN_FRONTEND=noninteractive
    if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends cups-daemon cups-client; } \
        >"${TMPDIR:-/tmp}/zorva-cups-install.log" 2>&1; then
        echo "CUPS is not installed and could not be installed" >&2
        exit 77
    fi
fi
cupsd=$(command -v cupsd)
serverbin=/usr/lib/cups
[[ -d $serverbin ]] || { echo "no $serverbin" >&2; exit 77; }

mkdir -p "$dir"/{conf,spool,tmp,cache,state,log,jobs,bin/backend}
chmod 755 "$dir" "$dir/jobs"
# The server's programs, plus our backend.
for sub in filter daemon cgi-bin notifier monitor; do
    [[ -e $serverbin/$sub ]] && ln -sfn "$serverbin/$sub" "$dir/bin/$sub"
done
cat >"$dir/bin/backend/zorvafile" <<'SH'
#!/bin/sh
# zorvafile:/folder - writes each job to /folder/job-<number>.
if [ $# -eq 0 ]; then
    echo 'direct zorvafile "Unknown" "Zorva test file printer"'
    exit 0
fi
folder=${DEVICE_URI#zorvafile:}
mkdir -p "$folder" || exit 1
out="$folder/job-$1"
if [ $# -ge 6 ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi || exit 1
mv "$out.part" "$out"
SH
# Run as root by a root server (mode 0700), as the server's user otherwise.
if [[ $(id -u) -eq 0 ]]; then chmod 700 "$dir/bin/backend/zorvafile"; else chmod 755 "$dir/bin/backend/zorvafile"; fi
chmod 755 "$dir/bin" "$dir/bin/backend"

sock=$dir/cups.sock
cat >"$dir/conf/cupsd.conf" <<EOF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
user_line=""
if [[ $(id -u) -eq 0 ]]; then
    user_line="User lp
Group lp"
fi
cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
ServerBin $dir/bin
DataDir /usr/share/cups
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice No
Sandboxing Relaxed
$user_line
EOF

stop
"$cupsd" -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
export CUPS_SERVER=$sock
for _ in $(seq 1 100); do
    [[ -S $sock ]] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
    echo "cupsd did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null >&2 || true
    stop
    exit 77
fi
for q in ZEBRA_GENERIC_TESTE ESCRITORIO_TESTE; do
    mkdir -p "$dir/jobs/$q"
    chmod 777 "$dir/jobs/$q"
    lpadmin -p "$q" -v "zorvafile:$dir/jobs/$q" -E >&2
done
lpadmin -d ESCRITORIO_TESTE >/dev/null
echo "CUPS_SERVER=$sock"
