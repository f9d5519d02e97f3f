#!/usr/bin/env bash
# Creates or upgrades the plant database.
#
#   db/setup.sh [--demo [--demo-devices FOLDER]]
#
# Connects with the usual libpq variables (PGHOST, PGPORT, PGUSER, ...);
# the database is $PGDATABASE, "zorva" when unset; PGDATABASE may also hold a
# connection string (key=value or postgresql:// URI).  Creates the database when
# missing, then applies every db/schema/NNN_*.sql not applied yet, in name
# order, each in its own transaction, and records it in zorva.versao_esquema.
# With --demo it then does the same for db/demo/NNN_*.sql (recorded in
# zorva.versao_demo) and runs db/demo/refresh.sql, which moves the demo's
# "today" to the current date.  Running it again changes nothing.
# With --demo-devices FOLDER the demo terminal DEMO is pointed at the simulated
# devices tools/demo-devices.sh runs there: the scale's pseudo-terminal
# FOLDER/balanca and TCP port (FOLDER/balanca.port), the reader FOLDER/leitor
# and the printer FOLDER/impressora.
# A password in a PGDATABASE connection string is moved to PGPASSWORD (with a
# warning): psql never gets it on its command line.
set -euo pipefail
shopt -s inherit_errexit

usage() {
    echo "usage: $0 [--demo [--demo-devices FOLDER]]" >&2
    exit 2
}

demo=0
devices=""
while (($#)); do
    case $1 in
        --demo) demo=1; shift ;;
        --demo-devices) (($# > 1)) || usage; devices=$2; shift 2 ;;
        *) usage ;;
    esac
done
[[ -z $devices ]] || ((demo)) || usage

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/conninfo.sh"
# Notices such as "already exists, skipping" are noise here.
export PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning"
export LC_COLLATE=C  # file-name order of the migrations

# PGDATABASE is a database name or a connection string (key=value or URI);
# libpq does not expand a connection string that comes from the environment,
# so it is handed to psql as -d.  The database is created through the same
# connection aimed at the maintenance database "postgres".
target=${PGDATABASE:-zorva}
if ! split_password "$target"; then
    echo "$0: PGDATABASE is not a connection string libpq can read (a quote is not closed)" >&2
    exit 2
fi
if ((conninfo_had_password)); then
    warn_password_moved "PGDATABASE"
    [[ -z $conninfo_password ]] || export PGPASSWORD=$conninfo_password
    target=$conninfo_without_password
    export PGDATABASE=$target
fi
if [[ $target =~ ^postgres(ql)?:// ]]; then
    scheme=${target%%://*}
    rest=${target#*://}
    query=""
    if [[ $rest == *\?* ]]; then
        query="?${rest#*\?}"
        rest=${rest%%\?*}
    fi
    authority=${rest%%/*}
    db=""
    [[ $rest == */* ]] && db=${rest#*/}
    db=${db:-zorva}
    conninfo="$scheme://$authority/$db$query"
    maintenance="$scheme://$authority/postgres$query"
elif [[ $target == *=* ]]; then
    db=$(sed -n "s/.*\bdbname[[:space:]]*=[[:space:]]*'\{0,1\}\([^' ]*\).*/\1/p" <<<"$target")
    conninfo=$target
    [[ -n $db ]] || conninfo="$target dbname=zorva"
    db=${db:-zorva}
    maintenance="$target dbname=postgres"  # the last dbname wins
else
    db=$target
    conninfo=$target
    maintenance=postgres
fi

psql_cmd=(psql -X -q -v ON_ERROR_STOP=1 -d "$conninfo")
psql_maintenance=(psql -X -q -v ON_ERROR_STOP=1 -d "$maintenance")

# -- the database ----------------------------------------------------------

exists=$("${psql_maintenance[@]}" -At -v db="$db" <<'SQL'
select 1 from pg_database where datname = :'db';
SQL
)
if [[ -z $exists ]]; then
    "${psql_maintenance[@]}" -v db="$db" <<'SQL'
create database :"db" template template0 encoding 'UTF8' locale 'C.UTF-8';
SQL
fi

"${psql_cmd[@]}" -v db="$db" <<'SQL'
alter database :"db" set datestyle = 'ISO, DMY';
create schema if not exists zorva;
create table if not exists zorva.versao_esquema (
    arquivo     text primary key,
    aplicado_em timestamp
);
create table if not exists zorva.versao_demo (
    arquivo     text primary key,
    aplicado_em timestamp
);
SQL

# -- migrations ------------------------------------------------------------

# apply_dir DIR TABLE: applies DIR/NNN_*.sql not yet listed in TABLE and sets
# $applied_count.  Stops the script at the first file that fails.
apply_dir() {
    local dir=$1 table=$2 done_list file name
    applied_count=0
    done_list=$("${psql_cmd[@]}" -At -c "select arquivo from $table")
    for file in "$dir"/[0-9][0-9][0-9]_*.sql; do
        [[ -e $file ]] || continue
        name=$(basename "$file")
        if grep -qxF -- "$name" <<<"$done_list"; then
            continue
        fi
        # The migration and its record commit together or not at all.
        if ! "${psql_cmd[@]}" -1 -o /dev/null -v arquivo="$name" -f "$file" -f - <<SQL
insert into $table (arquivo, aplicado_em) values (:'arquivo', localtimestamp(0));
SQL
        then
            echo "$0: $file failed; it and the files after it were not applied" >&2
            exit 1
        fi
        applied_count=$((applied_count + 1))
    done
}

apply_dir "$here/schema" zorva.versao_esquema
schema_new=$applied_count

# Privileges for what the default privileges do not reach (package schemas
# added later, objects made by another role), and the role for a connecting
# user that needs it; then the configuration tables are made read-only for
# zorva_user again (zorva.aplica_privilegios).  All in one transaction, so no
# station ever sees the configuration writable in between.
PGOPTIONS="$PGOPTIONS -c client_min_messages=error" "${psql_cmd[@]}" -1 <<'SQL'
do $$
declare
    s name;
begin
    for s in select nspname from pg_namespace
              where nspname like 'zorva%' or nspname like 'pkg\_%'
    loop
        execute format('grant usage on schema %I to zorva_user', s);
        execute format('grant select, insert, update, delete on all tables in schema %I to zorva_user', s);
        execute format('grant usage, select, update on all sequences in schema %I to zorva_user', s);
        execute format('grant execute on all functions in schema %I to zorva_user', s);
    end loop;
end
$$;
do $$
begin
    if not (select rolsuper from pg_roles where rolname = current_user)
       and not pg_has_role(current_user, 'zorva_user', 'member') then
        execute format('grant zorva_user to %I', current_user);
    end if;
end
$$;
do $$
begin
    if to_regprocedure('zorva.aplica_privilegios()') is not null then
        perform zorva.aplica_privilegios();
    end if;
end
$$;
do $$ begin perform zorva.limpa_sessoes_encerradas(); end $$;
SQL

summary="database $db: $schema_new schema migration(s) applied"
if ((demo)); then
    apply_dir "$here/demo" zorva.versao_demo
    demo_new=$applied_count
    "${psql_cmd[@]}" -1 -o /dev/null -f "$here/demo/refresh.sql"
    summary+=", $demo_new demo file(s) applied, demo moved to today"
fi
if [[ -n $devices ]]; then
    port=$(cat "$devices/balanca.port")
    [[ $port =~ ^[0-9]+$ ]] || { echo "$0: no scale port in $devices/balanca.port" >&2; exit 1; }
    "${psql_cmd[@]}" -1 -v porta="$port" -v balanca="$devices/balanca" -v leitor="$devices/leitor" \
        -v impressora="$devices/impressora" <<'SQL'
update zorva_pcp.parametro_balanca_item i
   set ip_porta = :porta
  from zorva_pcp.parametro_balanca p
 where p.id_parametro_balanca = i.id_parametro_balanca
   and p.estacao = 'DEMO' and i.comunicacao = 'I' and i.ip = '127.0.0.1';
update zorva_pcp.parametro_balanca_item i
   set porta = :'balanca'
  from zorva_pcp.parametro_balanca p
 where p.id_parametro_balanca = i.id_parametro_balanca
   and p.estacao = 'DEMO' and i.comunicacao = 'S';
update zorva_pcp.parametro_balanca
   set porta_leitor = :'leitor', porta_impressora_1 = :'impressora'
 where estacao = 'DEMO';
SQL
    summary+=", terminal DEMO on the devices in $devices (scale port $port)"
fi
echo "$summary"
