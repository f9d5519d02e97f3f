# Sourced by the plant database's test scripts: the helpers they share (a
# throwaway work folder, databases and logins dropped on exit, one-value
# queries and the ok/FAIL report). The caller sets tag, the prefix of its
# databases and roles, before sourcing this file.
# shellcheck shell=bash

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
db_dir=$(dirname "$here")
work=$(mktemp -d)
failures=0
databases=()
roles=()

cleanup() {
    local d r
    for d in "${databases[@]}"; do
        PGDATABASE=postgres psql -X -q -c "drop database if exists \"$d\" with (force)" >/dev/null 2>&1 || true
    done
    for r in "${roles[@]}"; do
        PGDATABASE=postgres psql -X -q -c "drop role if exists \"$r\"" >/dev/null 2>&1 || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning"

q() {  # q DB SQL: one unaligned result, fields separated by '|'
    local db=$1
    shift
    psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" -c "$*"
}

check() {  # check NAME ACTUAL EXPECTED
    if [[ $2 == "$3" ]]; then
        echo "ok   $1"
    else
        echo "FAIL $1"
        echo "     expected: $(printf %q "$3")"
        echo "     actual:   $(printf %q "$2")"
        failures=$((failures + 1))
    fi
}

new_db() {  # new_db NAME: a database name that cleanup will drop
    databases+=("$1")
    echo "$1"
}

new_login() {  # new_login NAME ATTRIBUTES: a login role with a throwaway password
    local pw
    pw=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    roles+=("$1")
    PGDATABASE=postgres psql -X -q -v ON_ERROR_STOP=1 -v r="$1" -v pw="$pw" >/dev/null <<SQL
create role :"r" login $2 password :'pw';
SQL
    echo "$pw"
}

