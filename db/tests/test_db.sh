#!/usr/bin/env bash
# Tests of the plant database: the setup script, roles and privileges, the
# session-private tables, the package functions and the demo.
#
# Needs a server reached through the libpq variables and a superuser
# (e.g. `pg_virtualenv db/tests/test_db.sh`).  Works in databases and roles
# of its own, dropped at the end.
set -euo pipefail

tag="zorva_t$$"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

dump() {  # schema and data of a database, without the dump's random tokens
    pg_dump "$1" | grep -v '^\\\(un\)\?restrict '
}

# --- setup: creation, idempotence, summary ---------------------------------

demo=$(new_db "${tag}_demo")
out=$(PGDATABASE=$demo "$db_dir/setup.sh" --demo 2>&1)
n_schema=$(ls "$db_dir"/schema/[0-9][0-9][0-9]_*.sql | wc -l)
n_demo=$(ls "$db_dir"/demo/[0-9][0-9][0-9]_*.sql | wc -l)
check "setup creates the database and prints one summary line" "$out" \
    "database $demo: $n_schema schema migration(s) applied, $n_demo demo file(s) applied, demo moved to today"
check "every migration is recorded" "$(q "$demo" "select count(*) from zorva.versao_esquema")|$(q "$demo" "select count(*) from zorva.versao_demo")" \
    "$n_schema|$n_demo"
check "the database parses dd/mm/yyyy" "$(q "$demo" "select '03/02/2024'::date")" "2024-02-03"

dump "$demo" >"$work/before.sql"
out=$(PGDATABASE=$demo "$db_dir/setup.sh" --demo 2>&1)
check "a second run applies nothing" "$out" \
    "database $demo: 0 schema migration(s) applied, 0 demo file(s) applied, demo moved to today"
dump "$demo" >"$work/after.sql"
check "a second run changes nothing" "$(diff "$work/before.sql" "$work/after.sql" | head -5)" ""

# PGDATABASE may also be a connection string, which libpq leaves unexpanded.
kv=$(new_db "${tag}_kv")
uri=$(new_db "${tag}_uri")
check "PGDATABASE as key=value connection string" \
    "$(PGDATABASE="application_name=setup dbname=$kv" "$db_dir/setup.sh" 2>&1)" \
    "database $kv: $n_schema schema migration(s) applied"
check "PGDATABASE as URI" \
    "$(PGDATABASE="postgresql:///$uri?application_name=setup" "$db_dir/setup.sh" 2>&1)" \
    "database $uri: $n_schema schema migration(s) applied"

# --- setup: a new migration, a failing migration -----------------------------

cp -r "$db_dir" "$work/db"
cat >"$work/db/schema/900_extra.sql" <<'SQL'
create table zorva.extra (id integer);
create schema pkg_extra;
create function pkg_extra.um() returns integer language sql as 'select 1';
SQL
plain=$(new_db "${tag}_plain")
PGDATABASE=$plain "$work/db/setup.sh" >/dev/null
cat >"$work/db/schema/901_broken.sql" <<'SQL'
create table zorva.broken (id integer);
select 1 / 0;
SQL
cat >"$work/db/schema/902_after.sql" <<'SQL'
create table zorva.after_broken (id integer);
SQL
set +e
PGDATABASE=$plain "$work/db/setup.sh" >/dev/null 2>&1
status=$?
set -e
check "a failing migration fails the setup" "$status" "1"
check "a failing migration leaves nothing behind and stops the run" \
    "$(q "$plain" "select string_agg(arquivo, ',' order by arquivo) from zorva.versao_esquema where arquivo >= '900'")|$(q "$plain" "select count(*) from pg_tables where schemaname = 'zorva' and tablename in ('extra', 'broken', 'after_broken')")" \
    "900_extra.sql|1"
rm "$work/db/schema/901_broken.sql"
out=$(PGDATABASE=$plain "$work/db/setup.sh")
check "after the fix only the missing migration is applied" "$out" "database $plain: 1 schema migration(s) applied"
check "zorva_user may use what later migrations add, package schemas included" \
    "$(q "$plain" "select has_table_privilege('zorva_user', 'zorva.extra', 'select, insert, update, delete')
                       and has_schema_privilege('zorva_user', 'pkg_extra', 'usage')
                       and has_function_privilege('zorva_user', 'pkg_extra.um()', 'execute')
                       and has_sequence_privilege('zorva_user', 'zorva_pec.sq_pesagem_desossa', 'usage, update')")" "t"
check "setup without --demo loads no demo data" "$(q "$plain" "select count(*) from zorva_fis.empresa")" "0"

# --- roles and privileges ----------------------------------------------------

owner_pw=$(new_login "${tag}_dono" "createdb createrole")
owned=$(new_db "${tag}_owned")
out=$(PGUSER="${tag}_dono" PGPASSWORD=$owner_pw PGDATABASE=$owned "$db_dir/setup.sh" --demo 2>&1)
check "setup works for an owner that is not a superuser" "$out" \
    "database $owned: $n_schema schema migration(s) applied, $n_demo demo file(s) applied, demo moved to today"
check "the owner becomes a member of zorva_user" \
    "$(q "$owned" "select pg_has_role('${tag}_dono', 'zorva_user', 'member')")" "t"

op_pw=$(new_login "${tag}_op" "in role zorva_user")
as_op() {
    PGUSER="${tag}_op" PGPASSWORD=$op_pw q "$owned" "$@"
}
check "a member of zorva_user reads and writes the station's tables" "$(as_op "
    insert into zorva.zorva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1);
    select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => nextval('zorva_pec.sq_pesagem_desossa')::numeric,
        p_numero => 4, p_peso => 90.5, p_id_ordem_producao => 7001, p_sequencial_produto => 1) is null;
    select count(*) from zorva_pec.pesagem_desossa where id_ordem_producao = 7001;
    select pkg_zorva.set_empresa(1);
    select zorva.permissao_empresa(pkg_zorva.get_empresa())")" "f
4

1"
# Company rights follow the login user, also under SET ROLE.
q "$owned" "delete from zorva.usuario_empresa;
            insert into zorva.usuario_empresa values (upper('${tag}_op'), 2)"
check "permissao_empresa: only the companies listed for the user" \
    "$(as_op "select zorva.permissao_empresa(1) || ',' || zorva.permissao_empresa(2)")" "0,1"
check "permissao_empresa: SET ROLE keeps the login user's rights" \
    "$(as_op "set role zorva_user; select zorva.permissao_empresa(2)")" "1"
q "$owned" "insert into zorva.usuario_empresa values ('*', 1)"
check "permissao_empresa: '*' opens a company to everybody" \
    "$(as_op "select zorva.permissao_empresa(1)")" "1"

# --- least privilege -----------------------------------------------------------
# A station login reads the configuration and may not change it: a layout's
# stored statement is what every station runs. The administration role may.

adm_pw=$(new_login "${tag}_adm" "in role zorva_admin")
as_adm() {
    PGUSER="${tag}_adm" PGPASSWORD=$adm_pw q "$owned" "$@"
}
refused() {  # refused SQL: the error a station login gets, or "done"
    local out
    if out=$(PGUSER="${tag}_op" PGPASSWORD=$op_pw psql -X -q -At -d "$owned" -c "$1" 2>&1 >/dev/null); then
        echo done
    else
        sed 's/^ERROR: *//' <<<"$out"
    fi
}
least_privilege() {  # the checks, after each set-up run
    local when=$1
    check "$when: a station login reads the layouts' statements" \
        "$(as_op "select count(*) from zorva_ven.layout_exp where sql is not null")" \
        "$(q "$owned" "select count(*) from zorva_ven.layout_exp where sql is not null")"
    check "$when: a station login cannot change a layout's statement, nor add or remove layouts" \
        "$(refused "update zorva_ven.layout_exp set sql = 'select 1'")|$(refused "insert into zorva_ven.layout_exp (id_layout_exp, descricao) values (999, 'X')")|$(refused "delete from zorva_ven.layout_exp_campo")" \
        "permission denied for table layout_exp|permission denied for table layout_exp|permission denied for table layout_exp_campo"
    check "$when: no configuration table is writable for zorva_user, every one for zorva_admin" "$(q "$owned" "
        select count(*) filter (where has_table_privilege('zorva_user', r, 'insert') or has_table_privilege('zorva_user', r, 'update')
                                   or has_table_privilege('zorva_user', r, 'delete') or has_table_privilege('zorva_user', r, 'truncate')
                                   or not has_table_privilege('zorva_user', r, 'select'))
               || '|' || count(*) filter (where not has_table_privilege('zorva_admin', r, 'select, insert, update, delete'))
               || '|' || count(*)
          from (select format('%I.%I', esquema, tabela) r from zorva.tabela_configuracao) c")" "0|0|$n_config"
    # (The production record itself it writes only through the plant's
    # functions: db/tests/test_razao.sh.)
    check "$when: what a station writes stays writable" "$(q "$owned" "
        select string_agg(r, ',') from unnest(array[
               'zorva_pcp.controle_parada_producao', 'zorva_pcp.ordem_producao', 'zorva_pcp.historico_horas_tabela_pcp',
               'zorva_pcp.arquivos_grf_impressao', 'zorva.zorva_session', 'zorva.clausula_in',
               'zorva_fis.inconsistencia_contabilizacao']) r
         where not has_table_privilege('zorva_user', r, 'select, insert, update, delete')")" ""
    check "$when: a station still stamps a layout's use and stores its scale's serial port, and nothing else" "$(refused "
        update zorva_ven.layout_exp set data_utilizacao = null")|$(as_op "
        select pkg_layout_exp.setar_data_utilizacao(1);
        select pkg_parametro_balanca_item.setar_porta_serial_balanca(2, '/dev/ttyUSB7', 'DEMO');
        select (select data_utilizacao is not null from zorva_ven.layout_exp where id_layout_exp = 1)
               || ',' || (select porta from zorva_pcp.parametro_balanca_item where id_parametro_balanca_item = 2)")" \
        "permission denied for table layout_exp|

true,/dev/ttyUSB7"
    check "$when: the administration role edits a layout and works as a station too" "$(as_adm "
        update zorva_ven.layout_exp set sql = sql where id_layout_exp = 1;
        insert into zorva.clausula_in (chave, numero) values (1, 1);
        select count(*) from zorva.clausula_in")" "1"
}
n_config=$(q "$owned" "select count(*) from zorva.tabela_configuracao")
q "$owned" "update zorva_pcp.parametro_balanca_item set detectar_porta_serial = 1 where id_parametro_balanca_item = 2"
least_privilege "first set-up"
PGUSER="${tag}_dono" PGPASSWORD=$owner_pw PGDATABASE=$owned "$db_dir/setup.sh" --demo >/dev/null 2>&1
least_privilege "set-up run again"

# A root run's throwaway cluster trusts local logins: its socket folder lets
# nobody else of the machine in.
if [[ $(id -u) == 0 && ${PGHOST:-} == /* ]] && id nobody >/dev/null 2>&1; then
    check "the throwaway cluster's socket folder is for its owner only" "$(stat -c %a "$PGHOST")" "700"
    check "another user of the machine cannot reach the throwaway cluster" \
        "$(runuser -u nobody -- psql -X -At -h "$PGHOST" -p "${PGPORT:-5432}" -U postgres -d postgres -c 'select 1' 2>&1 \
           | grep -o 'Permission denied' | head -n 1)" "Permission denied"
fi

# --- session-private tables --------------------------------------------------
# A second session of the same database through dblink.

q "$demo" "create extension if not exists dblink" >/dev/null
conninfo="dbname=$demo user=${PGUSER:-$(id -un)}"
[[ -n ${PGHOST:-} ]] && conninfo+=" host=$PGHOST"
[[ -n ${PGPORT:-} ]] && conninfo+=" port=$PGPORT"
[[ -n ${PGPASSWORD:-} ]] && conninfo+=" password=$PGPASSWORD"

out=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" -v conninfo="$conninfo" <<'SQL'
select dblink_connect('b', :'conninfo');
-- both sessions write handshake rows and the same IN-list keys
insert into zorva.zorva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', 'A', 1), ('outro', 'A', 2);
insert into zorva.clausula_in (chave, numero) values (33, '12.5');
select dblink_exec('b', $$insert into zorva.zorva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', 'B', 1)$$);
select dblink_exec('b', $$insert into zorva.clausula_in (chave, numero) values (33, '7'), (34, '8')$$);
select 'A sees ' || string_agg(name || '=' || c_value, ',' order by n_value) from zorva.zorva_session;
select 'B sees ' || string_agg(v, ',') from dblink('b', $$select name || '=' || c_value from zorva.zorva_session$$) as t(v text);
select 'A list ' || string_agg(numero::text, ',' order by numero) from zorva.clausula_in;
-- B consumes its handshake and clears its list 33
select dblink_exec('b', $$delete from zorva.zorva_session where name like '*BDE*%'$$);
select dblink_exec('b', $$delete from zorva.clausula_in where chave = 33$$);
select 'A after ' || string_agg(name || '=' || c_value, ',' order by n_value) from zorva.zorva_session;
select 'A list after ' || string_agg(numero::text, ',' order by numero) from zorva.clausula_in;
select 'B list after ' || string_agg(v, ',') from dblink('b', $$select chave || ':' || numero from zorva.clausula_in$$) as t(v text);
select dblink_disconnect('b');
SQL
)
check "each session sees and deletes only its own session and IN-list rows" \
    "$(grep -E '^(A|B) ' <<<"$out")" "A sees *BDE*LANGUAGE=A,outro=A
B sees *BDE*LANGUAGE=B
A list 12.5
A after *BDE*LANGUAGE=A,outro=A
A list after 12.5
B list after 34:8"

check "IN-list values arrive as text: '.' decimals and dd/mm/yyyy dates" "$(q "$demo" "
    insert into zorva.clausula_in (chave, numero) values (1, '1234.5');
    insert into zorva.clausula_in (chave, data) values (1, '31/01/2024');
    insert into zorva.clausula_in (chave, caracter) values (1, 'AB');
    select concat_ws(';', numero, data, caracter) from zorva.clausula_in where chave = 1 order by 1")" \
    "1234.5
2024-01-31 00:00:00
AB"

# --- weighing numbers ---------------------------------------------------------
# Order 7002 has no weighings.  Session A takes number 1 and holds its
# transaction while session B asks for number 1 too.

out=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" -v conninfo="$conninfo" <<'SQL'
select dblink_connect('b', :'conninfo');
begin;
insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento)
values (nextval('zorva_pec.sq_pesagem_desossa'), 1, 80, 7002, 2, localtimestamp(0));
select dblink_send_query('b', $$insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento)
                                values (nextval('zorva_pec.sq_pesagem_desossa'), 1, 81, 7002, 2, localtimestamp(0))$$);
select pg_sleep(0.3);
commit;
select * from dblink_get_result('b') as t(r text);
select dblink_disconnect('b');
select 'numbers ' || string_agg(numero || '=' || peso, ',' order by numero) from zorva_pec.pesagem_desossa where id_ordem_producao = 7002;
SQL
)
check "two stations numbering the same order get consecutive numbers" "$(grep '^numbers ' <<<"$out")" "numbers 1=80.000,2=81.000"
check "a weighing without a number gets the next one" "$(q "$demo" "
    insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento)
    values (nextval('zorva_pec.sq_pesagem_desossa'), null, 82, 7002, 2, localtimestamp(0)) returning numero")" "3"

# --- what a weighing reads, it finds by index ---------------------------------
# With sequential scans priced out of the plans, a table still scanned is one
# that no index can serve, as when an integer key is compared with a numeric
# value: on a plant of some years that reads every box or every weighing per
# weighing. Recorded here: a weighing consuming a box, one of a composite
# product, a quartering with its box, the carcass-trim record, the table's
# situation.

out=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" <<'SQL'
begin;
set local enable_seqscan = off;
insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso)
values (900001, '900001', 2, 80), (900002, '900002', 2, 81);
select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => 900001, p_peso => 80, p_id_ordem_producao => 7002,
                                       p_sequencial_produto => 2, p_id_lote_entrada => 900001);
select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => 900002, p_peso => 81, p_id_ordem_producao => 7002,
                                       p_sequencial_produto => 2, p_produto_composto => 1,
                                       p_id_lote_entrada_composto => 900002, p_especie_movimento_composicao => 'S');
select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => 900003, p_peso => 82, p_id_ordem_producao => 7002,
                                       p_sequencial_produto => 2, p_insere_quarteio => 1, p_id_quarteio => 900003,
                                       p_id_lote_entrada => 900003, p_numero_caixa => '900003', p_quantidade => 1);
select pkg_pesagem_desossa.inserir_registro_capote(900001);
select pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(5001) || pkg_historico_horas_tabela_pcp.situacao_historico(5001);
select 'boxes consumed ' || count(*) from zorva_pcp.lote_entrada where id_lote_entrada between 900001 and 900003 and cancelado = 1;
select 'scanned ' || coalesce(string_agg(schemaname || '.' || relname, ', ' order by relname), 'nothing')
  from pg_stat_xact_user_tables
 where seq_scan > 0;
rollback;
SQL
)
check "a weighing's records find their rows by index" "$(grep -E '^(boxes|scanned) ' <<<"$out")" "boxes consumed 3
scanned nothing"

# The plant's other functions that look rows up by a numeric id: the table's
# start and stop, an order item's received quantities, a pallet taken apart,
# a product's gross weight and quartering rule, a company's permission and box
# numbering, a scale's port, a layout's last use.
out=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" <<'SQL'
begin;
set local enable_seqscan = off;
insert into zorva_pcp.pallet (id_pallet, numero_pallet, codigo_empresa) values (900001, 'P900001', 1);
insert into zorva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_pallet)
values (900001, '900001', 2, 80, 900001);
insert into zorva_ven.item_pedido (sequencial_item_pedido, sequencial_produto, quantidade) values (900001, 2, 10);
insert into zorva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso, quantidade)
values (900001, 900001, 900001, 80, 1);
select pkg_historico_horas_tabela_pcp.ativa_desativa(5001, 'PARADA', 'D');
select pkg_item_pedido_lote.atualiza_item_pedido(900001);
select pkg_pallet.desmontar_pallet(900001, 1);
select zorva_ven.peso_bruto_produto(2, 80, 1, 0), pkg_regra_quarteio_automatico.produto_quarteio_automatico(2),
       zorva.permissao_empresa(1), pkg_lote_entrada.gera_numero_caixa(1), pkg_item_recepcao_produto.gera_numero_caixa(1);
select pkg_layout_exp.setar_data_utilizacao(1);
update zorva_pcp.parametro_balanca_item set detectar_porta_serial = 1 where id_parametro_balanca_item = 2;
select pkg_parametro_balanca_item.setar_porta_serial_balanca(2, '/dev/ttyS0', 'DEMO');
select 'results ' || (select peso_atendido from zorva_ven.item_pedido where sequencial_item_pedido = 900001) || ' '
       || (select count(*) from zorva_pcp.lote_entrada where id_pallet = 900001) || ' '
       || (select desmontado from zorva_pcp.pallet where id_pallet = 900001) || ' '
       || (select situacao from zorva_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 5001 and data_fim is null);
select 'scanned ' || coalesce(string_agg(schemaname || '.' || relname, ', ' order by relname), 'nothing')
  from pg_stat_xact_user_tables
 where seq_scan > 0;
rollback;
SQL
)
check "the package functions find their rows by index" "$(grep -E '^(results|scanned) ' <<<"$out")" "results 80.000 0 1 S
scanned nothing"

# --- impossible weights -------------------------------------------------------
# One weighing of order 7002 per value, each rolled back.

weighing() {  # weighing DB VALUE: the error of inserting a weighing of VALUE kg ("accepted" when none)
    local err
    if err=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$1" 2>&1 >/dev/null <<SQL
begin;
insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento)
values (nextval('zorva_pec.sq_pesagem_desossa'), null, $2, 7002, 2, localtimestamp(0));
rollback;
SQL
    ); then
        echo accepted
    else
        echo "$err"
    fi
}
while IFS='|' read -r value expected; do
    err=$(weighing "$demo" "$value")
    if [[ $err == *"$expected"* ]]; then got=$expected; else got=$err; fi
    check "a weighing of $value kg: $expected" "$got" "$expected"
done <<'CASES'
-1|violates check constraint "pesagem_desossa_peso_valido"
0|violates check constraint "pesagem_desossa_peso_valido"
'NaN'|violates check constraint "pesagem_desossa_peso_valido"
100000|violates check constraint "pesagem_desossa_peso_valido"
999999999|violates check constraint "pesagem_desossa_peso_valido"
'Infinity'|numeric field overflow
0.001|accepted
99999.999|accepted
CASES
check "a refused weighing reads as an operator text" "$(psql -X -q -At -d "$demo" -v m="$(weighing "$demo" -1)" <<'SQL'
select pkg_erro.mensagem_erro(:'m', '23514', 1) || ' / ' || pkg_erro.mensagem_erro(:'m', '23514', 3);
SQL
)" "Peso inválido: o peso de uma pesagem deve ser maior que zero e menor que 100.000 kg. / Invalid weight: a weighing must weigh more than zero and less than 100,000 kg."
check "the check holds for every weighing of a new database" \
    "$(q "$demo" "select convalidated from pg_constraint where conname = 'pesagem_desossa_peso_valido'")" "t"

# A plant whose old weighings break the rule: the upgrade goes on, warns how
# many there are and guards new rows; once mended the check can hold for all.
cp -r "$db_dir" "$work/db_pesos"
rm "$work/db_pesos/schema/054_pesos_validos.sql"
velho=$(new_db "${tag}_pesos")
PGDATABASE=$velho "$work/db_pesos/setup.sh" --demo >/dev/null
q "$velho" "insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento)
            select nextval('zorva_pec.sq_pesagem_desossa'), null, v, 7002, 2, localtimestamp(0)
              from unnest(array['NaN', -5, 12.5]::numeric[]) v" >/dev/null
cp "$db_dir/schema/054_pesos_validos.sql" "$work/db_pesos/schema/"
out=$(PGDATABASE=$velho "$work/db_pesos/setup.sh" 2>&1)
check "an upgrade over impossible weights warns and is applied" \
    "$(grep -c 'WARNING:  2 weighing(s) in zorva_pec.pesagem_desossa have an impossible weight' <<<"$out")|$(tail -n 1 <<<"$out")" \
    "1|database $velho: 1 schema migration(s) applied"
check "the old rows stay, new impossible ones are refused" \
    "$(q "$velho" "select convalidated from pg_constraint where conname = 'pesagem_desossa_peso_valido'")|$(weighing "$velho" 0 | grep -c pesagem_desossa_peso_valido)" \
    "f|1"
q "$velho" "delete from zorva_pec.pesagem_desossa where id_ordem_producao = 7002 and (peso = 'NaN' or peso <= 0);
            alter table zorva_pec.pesagem_desossa validate constraint pesagem_desossa_peso_valido" >/dev/null
check "once mended the check holds for every row" \
    "$(q "$velho" "select convalidated from pg_constraint where conname = 'pesagem_desossa_peso_valido'")" "t"

# --- package functions ------------------------------------------------------

while IFS='|' read -r value format expected; do
    check "to_char_nls($value, '$format')" "$(q "$demo" "select '[' || zorva.to_char_nls($value, '$format') || ']'")" "[$expected]"
done <<'CASES'
123456.789|999G999D999| 123.456,789
1234567.5|FM999G999G990D000|1.234.567,500
12.5|FM9990D00|12,50
0.5|FM9990D00|0,50
-3.25|990D000|  -3,250
1.5::float8|990D000|   1,500
12.3456|FM990d00|12,35
1234.5|9,999.99| 1,234.50
CASES
check "to_char_nls of null" "$(q "$demo" "select zorva.to_char_nls(null::numeric, 'FM990D00') is null")" "t"

while IFS='|' read -r message expected; do
    check "mensagem_erro: $expected" "$(q "$demo" "select pkg_erro.mensagem_erro(E'$message')")" "$(printf '%b' "$expected")"
done <<'CASES'
ERROR:  Lote encerrado!\nCONTEXT:  PL/pgSQL function x() line 3 at RAISE\n QPSQL: Unable to create query|Lote encerrado!
ERRO:  duplicar valor da chave viola a restrição de unicidade\nDETALHE:  Chave (id)=(1) já existe.\n|Registro duplicado: já existe um registro com estes dados.
ERROR:  P0001: Ordem sem produto\nLINHA 1: select x\n|Ordem sem produto
ERROR:  Primeira linha\nSegunda linha\nCONTEXT:  x|Primeira linha\nSegunda linha
Texto sem prefixo|Texto sem prefixo
CASES
check "mensagem_erro of null" "$(q "$demo" "select pkg_erro.mensagem_erro(null) is null")" "t"

check "session company: null until set, then the value set, per session" "$(q "$demo" "
    select coalesce(pkg_zorva.get_empresa()::text, 'null');
    select pkg_zorva.set_empresa(12);
    select pkg_zorva.get_empresa();
    select pkg_zorva.set_empresa(2.0);
    select pkg_zorva.get_empresa()")|$(q "$demo" "select coalesce(pkg_zorva.get_empresa()::text, 'null')")" "null

12

2|null"

check "set_nls_parameters makes dd/mm/yyyy the date input" "$(q "$demo" "
    set datestyle = 'ISO, MDY';
    select zorva.set_nls_parameters();
    select '03/02/2024'::date")" "
2024-02-03"

check "replication switch" "$(q "$demo" "
    select pkg_rpl.replication_mode_enabled();
    select pkg_rpl.enable_replication_mode();
    select pkg_rpl.replication_mode_enabled();
    select pkg_rpl.disable_replication_mode();
    select pkg_rpl.replication_mode_enabled()")" "f

t

f"

check "setar_data_utilizacao stamps the layout, ignores an unknown one" "$(q "$demo" "
    select pkg_layout_exp.setar_data_utilizacao(1);
    select pkg_layout_exp.setar_data_utilizacao(999);
    select count(*) from zorva_ven.layout_exp where data_utilizacao = localtimestamp(0) and id_layout_exp = 1")" "

1"

check "horas of diferenca_data_hora: whole hours between two moments" "$(q "$demo" "
    select zorva.horas(zorva.diferenca_data_hora('2024-01-01 06:00', '2024-01-02 08:59'))
        || ',' || zorva.horas(zorva.diferenca_data_hora('2024-01-02 08:00', '2024-01-01 06:30'))
        || ',' || zorva.diferenca_data_hora('2024-01-01 00:00', '2024-01-01 12:00')")" "26,-25,0.50000000000000000000"

# --- demo ----------------------------------------------------------------------

q "$demo" "update zorva_pcp.tabela_pcp set data_programacao = '2000-01-01';
           update zorva_pcp.ordem_producao set data = '2000-01-01', data_abate = '1999-12-31' where data_abate is not null" >/dev/null
PGDATABASE=$demo "$db_dir/setup.sh" --demo >/dev/null
check "the demo is moved back to today" "$(q "$demo" "
    select string_agg(distinct (t.data_programacao::date - current_date)::text, ',')
      from zorva_pcp.tabela_pcp t")|$(q "$demo" "
    select count(*) from zorva_pcp.ordem_producao o join zorva_pcp.tabela_pcp t using (id_tabela_pcp)
     where o.data = t.data_programacao and (o.data_abate is null or o.data_abate = o.data - interval '1 day')")" "-1,0|8"
check "the demo's started orders of today for the setup user" "$(q "$demo" "
    select string_agg(distinct o.id_ordem_producao::text, ',' order by o.id_ordem_producao::text)
      from zorva_pcp.ordem_producao o
      join zorva_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp
      join zorva_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
      join zorva_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao
      join zorva_pcp.historico_horas_tabela_pcp h on h.id_tabela_pcp = t.id_tabela_pcp and h.data_fim is null
     where u.usuario = upper(session_user) and zorva.permissao_empresa(l.codigo_empresa) = 1
       and t.data_programacao = current_date and h.situacao in ('A', 'E') and l.tipo_processo = 'D'")" "7001,7002,7003,7008"

check "box numbers fill their format, and one that outgrows it keeps every digit" "$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" <<'SQL'
begin;
update zorva_pcp.parametro_numero_etiqueta set formato_numero_caixa = '######', imprime_empresa = 0 where codigo_empresa = 2;
select string_agg(pkg_lote_entrada.formata_numero_caixa(n, e, 7), ',' order by e, n)
  from (values (12345::bigint, 1), (123456789, 1), (12345, 2), (1234567, 2), (123456789, 99)) v(n, e);
rollback;
SQL
)" "00012345,123456789,12345,1234567,123456789"
# --- orders' weighing totals ----------------------------------------------------

# Every order's kept count and weight against a count of its weighings.
totais_divergentes="select count(*) from (select id_ordem_producao, count(*) q, sum(peso) p
                                            from zorva_pec.pesagem_desossa group by 1) c
                      full join zorva_pec.pesagem_desossa_total t using (id_ordem_producao)
                     where coalesce(c.q, 0) <> coalesce(t.quantidade, 0) or coalesce(c.p, 0) <> coalesce(t.peso, 0)"
check "the demo's weighing totals are counted" "$(q "$demo" "$totais_divergentes")" "0"
q "$demo" "insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, peso, id_ordem_producao, sequencial_produto,
                                                  data_movimento, nome_terminal)
           select nextval('zorva_pec.sq_pesagem_desossa'), 10 + g, case when g % 2 = 0 then 7001 else 7002 end, 1,
                  localtimestamp(0), 'TOTAIS'
             from generate_series(1, 6) g" >/dev/null
antes=$(q "$demo" "select quantidade || '/' || peso from zorva_pec.pesagem_desossa_total where id_ordem_producao = 7002")
q "$demo" "update zorva_pec.pesagem_desossa set peso = peso + 0.5 where nome_terminal = 'TOTAIS' and peso = 12;
           update zorva_pec.pesagem_desossa set id_ordem_producao = 7002,
                  numero = (select max(numero) + 1 from zorva_pec.pesagem_desossa where id_ordem_producao = 7002)
            where nome_terminal = 'TOTAIS' and peso = 14;
           update zorva_pec.pesagem_desossa set usuario = usuario where nome_terminal = 'TOTAIS';
           delete from zorva_pec.pesagem_desossa where nome_terminal = 'TOTAIS' and peso = 11" >/dev/null
check "weighings inserted, reweighed, moved to another order and removed: the totals follow" \
    "$(q "$demo" "$totais_divergentes")|$(q "$demo" "select quantidade || '/' || peso from zorva_pec.pesagem_desossa_total where id_ordem_producao = 7002")" \
    "0|$(q "$demo" "select (count(*))::text || '/' || sum(peso) from zorva_pec.pesagem_desossa where id_ordem_producao = 7002")"
check "the totals changed with them" "$([ "$antes" != "$(q "$demo" "select quantidade || '/' || peso from zorva_pec.pesagem_desossa_total where id_ordem_producao = 7002")" ] && echo changed)" "changed"
q "$demo" "begin; insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, peso, id_ordem_producao, sequencial_produto,
                                                         data_movimento, nome_terminal)
           values (nextval('zorva_pec.sq_pesagem_desossa'), 99, 7001, 1, localtimestamp(0), 'TOTAIS'); rollback" >/dev/null
check "a rolled-back weighing never counts" "$(q "$demo" "$totais_divergentes")" "0"
check "emptying the weighings empties the totals" \
    "$(q "$demo" "begin; truncate zorva_pec.pesagem_desossa cascade; select count(*) from zorva_pec.pesagem_desossa_total; rollback" | head -1)" "0"
q "$demo" "delete from zorva_pec.pesagem_desossa where nome_terminal = 'TOTAIS'" >/dev/null

echo
if ((failures)); then
    echo "$failures test(s) failed"
    exit 1
fi
echo "all database tests passed"
