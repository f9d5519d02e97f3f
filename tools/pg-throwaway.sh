#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL 15 cluster that lives in a
# temporary folder and is removed afterwards; sets PGHOST, PGPORT, PGUSER and
# PGDATABASE for the command, and ZORVA_TEST_TCP_HOST / ZORVA_TEST_TCP_PORT to
# the cluster's TCP port where logins are checked with passwords.
#
# As an ordinary user this is Debian's pg_virtualenv. As root pg_virtualenv
# uses one fixed system cluster ("regress"), so two runs on one machine
# collide; then a private cluster under a temporary folder, run by the
# postgres system user, takes its place.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  # pg_virtualenv's cluster is reached over TCP on localhost with a password:
  # that port is also the one the tests of logins use.
  exec pg_virtualenv -v 15 -- sh -c \
    'export ZORVA_TEST_TCP_HOST="$PGHOST" ZORVA_TEST_TCP_PORT="$PGPORT"; exec "$@"' sh "$@"
fi
bin=/usr/lib/postgresql/15/bin
work=$(mktemp -d -t zorva-pg.XXXXXX)
chown postgres: "$work"
# The socket lives here and local logins are trusted: only the server's user
# (and root, who runs the tests) may enter, no other user of the machine.
chmod 700 "$work"
as=(runuser -u postgres --)
cleanup() {
  "${as[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate -s stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
# Local socket: trust. Loopback TCP: passwords (tests of logins use it).
"${as[@]}" "$bin/initdb" -D "$work/data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
  -E UTF8 --locale=C.UTF-8 >/dev/null
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -s \
  -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories='$work' -c fsync=off -c full_page_writes=off -c synchronous_commit=off" start
export PGHOST=$work PGPORT=$port PGUSER=postgres PGDATABASE=postgres
# Tools that stop and start the server on purpose (tools/fault-inject.sh).
export ZORVA_TEST_PGDATA=$work/data
export ZORVA_TEST_TCP_HOST=127.0.0.1 ZORVA_TEST_TCP_PORT=$port
unset PGPASSWORD PGSERVICE
set +e
"$@"
rc=$?
set -e
if [ $rc -ne 0 ] && [ -s "$work/server.log" ]; then
  echo "--- server log (last 40 lines) ---" >&2
  tail -n 40 "$work/server.log" >&2
fi
exit $rc
