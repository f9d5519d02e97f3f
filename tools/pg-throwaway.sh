#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL 15 cluster that lives in a
# temporary folder and is removed afterwards; sets PGHOST, PGPORT, PGUSER and
# PGDATABASE for the command.
#
# As an ordinary user this is Debian's pg_virtualenv. As root pg_virtualenv
# uses one fixed system cluster ("regress"), so two runs on one machine
# collide; then a private cluster under a temporary folder, run by the
# postgres system user, takes its place.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec pg_virtualenv -v 15 -- "$@"
fi
bin=/usr/lib/postgresql/15/bin
work=$(mktemp -d -t zorva-pg.XXXXXX)
chown postgres: "$work"
chmod 755 "$work"
as=(runuser -u postgres --)
cleanup() {
  "${as[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate -s stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"${as[@]}" "$bin/initdb" -D "$work/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
"${as[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -s \
  -o "-c listen_addresses='' -c unix_socket_directories='$work' -c fsync=off -c full_page_writes=off -c synchronous_commit=off" start
export PGHOST=$work PGPORT=5432 PGUSER=postgres PGDATABASE=postgres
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
