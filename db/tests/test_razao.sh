#!/usr/bin/env bash
# Tests of the stock ledger in the plant database: a reception regrouping
# that touches only the boxes it lists, a carcass piece weighed once whatever
# the order, what a station login may write (only through the plant's
# functions), and the ledger check zorva.verifica_estoque() rule by rule.
#
# Needs a server reached through the libpq variables and a superuser
# (e.g. `pg_virtualenv db/tests/test_razao.sh`).  Works in databases and
# roles of its own, dropped at the end.
set -euo pipefail

tag="zorva_r$$"
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

demo=$(new_db "${tag}_demo")
PGDATABASE=$demo "$db_dir/setup.sh" --demo >/dev/null
op_pw=$(new_login "${tag}_op" "in role zorva_user")

as_op() {  # as_op SQL: runs as a station login, prints the result or the error's message
    local out
    if out=$(PGUSER="${tag}_op" PGPASSWORD=$op_pw psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" -c "$1" 2>&1); then
        echo "$out"
    else
        sed -n 's/^ERROR: *//p' <<<"$out" | head -n 1
    fi
}

# What the demo plant itself breaks (boxes weighed and left in stock on
# purpose, to show the station's refusals): the checks below count the rest.
q "$demo" "create table public.modelo as select regra, id_lote_entrada, id_pesagem_desossa from zorva.verifica_estoque()"
novas="from zorva.verifica_estoque() v where not exists (select from public.modelo m where m.regra = v.regra
       and m.id_lote_entrada is not distinct from v.id_lote_entrada and m.id_pesagem_desossa is not distinct from v.id_pesagem_desossa)"
violacoes() {  # the rules broken beyond the demo's, comma separated
    q "$demo" "select coalesce(string_agg(v.regra, ',' order by v.regra), '') $novas"
}

# A weighing recorded as the station records it, by the station login.
pesa() {  # pesa ORDER BOX KG [extra named arguments]: the weighing's number or the refusal
    as_op "select zorva_pec.grava_pesagem_desossa(p_id_pesagem_desossa => nextval('zorva_pec.sq_pesagem_desossa')::numeric,
               p_peso => $3, p_id_ordem_producao => $1, p_sequencial_produto => 1, p_usuario => 'OPERADOR',
               p_forma_entrada => 'L', p_nome_terminal => 'DEMO', p_id_lote_entrada => $2 ${4:-})"
}

# --- a reception grouped lot touches only the boxes it lists ------------------
# Box 00097151 (reception 9715, 50 kg) weighed on order 7001, returns of 10 and
# 5 kg from it, then RP00000971500000101 weighed at 50 kg: the regrouping lists
# 00097152 (45 kg) and the 10 kg returned box, which become the weighed 50 kg
# box and 5 kg left in stock.  Over both kinds of reception: an export
# reception's items also feed sales-order lots.
em_estoque="select sum(le.peso) from zorva_pcp.lote_entrada le join zorva_ven.item_recepcao_produto i
            using (id_item_recepcao_produto) where i.id_recepcao_produto = 9715 and le.cancelado = 0"
for tipo in E X; do
    fresh=$(new_db "${tag}_rp_${tipo,,}")
    q postgres "create database $fresh template $demo" >/dev/null
    q "$fresh" "update zorva_ven.recepcao_produto set tipo_recepcao = '$tipo' where id_recepcao_produto = 9715;
                insert into zorva_ven.item_pedido (sequencial_item_pedido, sequencial_produto, quantidade) values (9715, 1, 2);
                insert into zorva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_item_recepcao_produto, peso, quantidade)
                values (97151, 9715, 97151, 50, 1), (97152, 9715, 97152, 45, 1);
                grant connect on database $fresh to public" >/dev/null
    saved=$demo
    demo=$fresh
    pesa 7001 90101 50 >/dev/null
    r10=$(as_op "select id_lote_entrada from pkg_entrada_desossa_retorno.grava_retorno(7001, 90101, 10, 1, 0, 'DEMO')")
    r5=$(as_op "select id_lote_entrada from pkg_entrada_desossa_retorno.grava_retorno(7001, 90101, 5, 1, 0, 'DEMO')")
    antes=$(q "$demo" "$em_estoque")
    novo=$(q "$demo" "select nextval('zorva_ven.sq_item_recepcao_produto')")
    as_op "select zorva_ven.reagrupa_item_recepcao($novo, 50, array[90102, $r10])" >/dev/null
    caixa=$(q "$demo" "select id_lote_entrada from zorva_pcp.lote_entrada where id_item_recepcao_produto = $novo")
    pesa 7001 "${caixa:-0}" 50 >/dev/null
    check "RP ($tipo reception): stock falls by the 50 kg weighed" "$(q "$demo" "select $antes - ($em_estoque)")" "50.000"
    check "RP ($tipo reception): the weighed box and the 5 kg returned box stay, the listed ones go" "$(q "$demo" "
        select string_agg(id_lote_entrada || ':' || peso || ':' || cancelado, ',' order by id_lote_entrada)
          from zorva_pcp.lote_entrada where id_lote_entrada in (90101, 90102, $r10, $r5)")" "90101:50.000:1,$r5:5.000:0"
    check "RP ($tipo reception): the item behind the weighed box keeps its sales-order lot" \
        "$(q "$demo" "select string_agg(id_item_recepcao_produto::text, ',' order by 1) from zorva_ven.item_pedido_lote where sequencial_item_pedido = 9715")" \
        "$( [[ $tipo == X ]] && echo 97151 || echo 97151,97152)"
    check "RP ($tipo reception): the 5 kg return can still be reversed" "$(as_op "
        select pkg_entrada_desossa_retorno.estorna_retorno(1, 7001, r.id_entrada_desossa_retorno, r.id_lote_entrada_retorno)
          from zorva_pec.entrada_desossa_retorno r where r.id_lote_entrada_retorno = $r5;
        select count(*) from zorva_pec.entrada_desossa_retorno where id_lote_entrada_lido = 90101")" "
1"
    check "RP ($tipo reception): the regrouping is written down and the ledger balances" \
        "$(q "$demo" "select tipo || ' ' || caixas_origem::text || ' ' || pesos_novos::text from zorva_pcp.reagrupamento")|$(violacoes)" \
        "RP {90102,$r10} {50,5.000}|"
    demo=$saved
done
check "a regrouping refuses a weight above its boxes', and a box that is not of a reception" "$(as_op "
    select zorva_ven.reagrupa_item_recepcao(nextval('zorva_ven.sq_item_recepcao_produto'), 95.5, array[90101, 90102])")|$(as_op "
    select zorva_ven.reagrupa_item_recepcao(nextval('zorva_ven.sq_item_recepcao_produto'), 10, array[90001, 90102])")|$(as_op "
    select zorva_pcp.reagrupa_lote_entrada(nextval('zorva_pcp.sq_lote_entrada'), 200, array[90001, 90002])")" \
    "O Peso informado (95.500) é maior que o das caixas do agrupamento (95.000)!|O agrupamento lista uma caixa que não é de uma recepção! Leia a etiqueta novamente.|O Peso informado (200.000) é maior que o das caixas do agrupamento (191.050)!"

# --- a carcass piece is weighed once, whatever the order -------------------------
# With quartering labels printed and automatic quartering the station records
# the piece with its quartering and the quartering's box.
peca() {  # peca ORDER LABEL: records the piece of LABEL on ORDER with its quartering
    local registro=$((10#${2:1:13})) banda=${2:14:1}
    pesa "$1" "nextval('zorva_pcp.sq_lote_entrada')::numeric" 95 ", p_insere_quarteio => 1,
        p_id_quarteio => nextval('zorva_pcp.sq_quarteio')::numeric, p_numero_caixa => pkg_lote_entrada.gera_numero_caixa(1),
        p_quantidade => 1, p_tipo_peca => ${2:15:1}, p_id_registro_abate => $registro, p_banda => $banda,
        p_etiqueta_rastreabilidade => '$2', p_id_linha_producao => 1"
}
peca 7001 R000000000010213 >/dev/null
segunda=$(peca 7004 R000000000010213)
check "the same piece on another order is refused, in the station's words" \
    "$(q "$demo" "select pkg_erro.mensagem_erro('ERROR:  ' || \$\$$segunda\$\$, '23505', 1) || ' / ' || pkg_erro.mensagem_erro('ERROR:  ' || \$\$$segunda\$\$, '23505', 3)")" \
    "A Etiqueta já foi lida! / The label has already been read!"
check "the other band and the other piece of the carcass are weighed" \
    "$(peca 7004 R000000000010223 | grep -c '^[0-9]')|$(peca 7004 R000000000010212 | grep -c '^[0-9]')" "1|1"
check "one weighing and one quartering of carcass 102, band A, forequarter" "$(q "$demo" "
    select count(*) from zorva_pec.pesagem_desossa where etiqueta_rastreabilidade = 'R000000000010213'")|$(q "$demo" "
    select count(*) from zorva_pcp.quarteio q join zorva_pec.pesagem_desossa pd using (id_lote_entrada)
     where q.id_registro_abate = 102 and q.banda = 1 and q.tipo_peca = 3 and q.estornado = 0")" "1|1"
primeira=$(q "$demo" "select id_pesagem_desossa || ',' || id_lote_entrada from zorva_pec.pesagem_desossa where etiqueta_rastreabilidade = 'R000000000010213'")
as_op "select zorva_pec.estornar_pesagem_desossa('R000000000010213', 0, ${primeira#*,}, 'E', null, null, 95, null, 1, 1, 1, 1,
       ${primeira%,*}, 1, (select id_quarteio from zorva_pcp.quarteio where id_lote_entrada = ${primeira#*,}))" >/dev/null
check "once reversed, the piece is weighed on the other order" "$(peca 7004 R000000000010213 | grep -c '^[0-9]')|$(violacoes)" "1|"

# --- least privilege: a table of attempts as a station login ---------------------
# Each attempt runs in a transaction rolled back; the expected text is the
# error the station gets.
q "$demo" "insert into zorva_pcp.segunda_via (id_lote_entrada, estacao) values (90001, 'OUTRA');
           insert into zorva_pec.pesagem_desossa_log (id_pesagem_desossa, id_ordem_producao, data, descricao) values (0, 7001, localtimestamp(0), 'X');
           insert into zorva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) values (900, 1, 'OUTRA');
           insert into zorva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, comunicacao, detectar_porta_serial)
           values (900, 900, 'S', 1);
           update zorva_pcp.parametro_balanca_item set detectar_porta_serial = 1 where id_parametro_balanca_item = 2" >/dev/null
while IFS='|' read -r what sql expected; do
    check "station login: $what" "$(as_op "begin; $sql; rollback")" "$expected"
done <<'CASES'
delete the weighing log|delete from zorva_pec.pesagem_desossa_log|permission denied for table pesagem_desossa_log
rewrite a recorded weight|update zorva_pec.pesagem_desossa set peso = 1|permission denied for table pesagem_desossa
delete other terminals' weighings|delete from zorva_pec.pesagem_desossa where nome_terminal is distinct from 'DEMO'|permission denied for table pesagem_desossa
insert a weighing by hand|insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento) values (999999, 1, 90, 7001, 1, localtimestamp(0))|permission denied for table pesagem_desossa
put consumed boxes back in stock|update zorva_pcp.lote_entrada set cancelado = 0 where cancelado = 1|permission denied for table lote_entrada
make a box out of nothing|insert into zorva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso) values (999999, 1, 90)|permission denied for table lote_entrada
delete the stock account|delete from zorva_ven.conta_corrente_produto|permission denied for table conta_corrente_produto
empty the stock account|truncate zorva_ven.conta_corrente_produto|permission denied for table conta_corrente_produto
delete second-copy records|delete from zorva_pcp.segunda_via|permission denied for table segunda_via
delete a return|delete from zorva_pec.entrada_desossa_retorno|permission denied for table entrada_desossa_retorno
delete a quartering|delete from zorva_pcp.quarteio|permission denied for table quarteio
write a regrouping's record|delete from zorva_pcp.reagrupamento|permission denied for table reagrupamento
write the GRF graphics printed on labels|update zorva_pcp.arquivos_grf set arquivo = '~DGX'|permission denied for table arquivos_grf
change a layout's statement|update zorva_ven.layout_exp set sql = 'select 1'|permission denied for table layout_exp
point another terminal's scale anywhere|select pkg_parametro_balanca_item.setar_porta_serial_balanca(900, '/dev/ttyS0', 'DEMO')|A balança 900 não é desta estação (DEMO) ou não detecta a porta serial!
point its own scale at a file|select pkg_parametro_balanca_item.setar_porta_serial_balanca(2, '/home/op/.bashrc', 'DEMO')|Porta serial inválida: /home/op/.bashrc
climb out of /dev|select pkg_parametro_balanca_item.setar_porta_serial_balanca(2, '/dev/../etc/passwd', 'DEMO')|Porta serial inválida: /dev/../etc/passwd
the old port function, any item any path|select pkg_parametro_balanca_item.setar_porta_serial_balanca(900, '/tmp/x')|function pkg_parametro_balanca_item.setar_porta_serial_balanca(integer, unknown) does not exist
log a weighing of another order|select pkg_pesagem_desossa.grava_log(8, 7001, localtimestamp(0), 'OP', 'X', 1)|Log de pesagem: a pesagem 8 não é da ordem de produção 7001!
reverse with a box of another order|select zorva_pec.estornar_pesagem_desossa('00012011', 0, 90011, 'E', null, null, 95.5, null, 1, 1, 1, 1, (select max(id_pesagem_desossa) from zorva_pec.pesagem_desossa where id_ordem_producao = 7004 and id_lote_entrada is not null))|A caixa 00012011 não é desta pesagem: foi pesada em outra ordem de produção!
create a table|create table zorva_pec.x (i integer)|permission denied for schema zorva_pec
CASES
check "station login: what the station does still works through the functions" "$(as_op "
    begin;
    select pkg_pesagem_desossa.grava_log(0, 7001, localtimestamp(0), 'OP', 'LIBERADA', 1) > 0;
    select pkg_segunda_via.marca_segunda_via('00012001', 1);
    select pkg_segunda_via.registra_segunda_via(90001, null, 'DEMO') > 0;
    select pkg_parametro_balanca_item.setar_porta_serial_balanca(2, '/dev/ttyUSB7', 'demo');
    select (select segunda_via from zorva_pcp.lote_entrada where id_lote_entrada = 90001) || ','
           || (select porta from zorva_pcp.parametro_balanca_item where id_parametro_balanca_item = 2) || ','
           || (select count(*) from zorva_pcp.segunda_via where id_lote_entrada = 90001);
    rollback")" "t

t

1,/dev/ttyUSB7,2"
check "no record table is writable for zorva_user or zorva_admin, every one readable" "$(q "$demo" "
    select count(*) filter (where has_table_privilege(u, r, 'insert') or has_table_privilege(u, r, 'update')
                               or has_table_privilege(u, r, 'delete') or has_table_privilege(u, r, 'truncate')
                               or not has_table_privilege(u, r, 'select'))
      from (select format('%I.%I', esquema, tabela) r from zorva.tabela_registro) t,
           unnest(array['zorva_user', 'zorva_admin']) u")" "0"
check "the station's functions that write the record run with their owner's rights and a fixed path" "$(q "$demo" "
    select string_agg(p.oid::regproc::text, ',' order by 1)
      from pg_proc p join pg_namespace n on n.oid = p.pronamespace
     where (n.nspname, p.proname) in (('zorva_pec', 'grava_pesagem_desossa'), ('zorva_pec', 'estornar_pesagem_desossa'),
                                      ('pkg_pesagem_desossa', 'inserir_registro_capote'), ('pkg_pesagem_desossa', 'grava_log'),
                                      ('pkg_entrada_desossa_retorno', 'grava_retorno'), ('pkg_entrada_desossa_retorno', 'estorna_retorno'),
                                      ('pkg_pallet', 'desmontar_pallet'), ('zorva_pcp', 'reagrupa_lote_entrada'),
                                      ('zorva_ven', 'reagrupa_item_recepcao'), ('pkg_segunda_via', 'marca_segunda_via'),
                                      ('pkg_segunda_via', 'registra_segunda_via'),
                                      ('pkg_parametro_balanca_item', 'setar_porta_serial_balanca'))
       and not (p.prosecdef and 'search_path=pg_catalog, pg_temp' = any (p.proconfig))")" ""

# --- the ledger check, rule by rule ------------------------------------------------
# Each case breaks the books one way, with the test's own rights, in a
# transaction rolled back; the check names the rule.
while IFS='|' read -r rule sql; do
    got=$(psql -X -q -At -v ON_ERROR_STOP=1 -d "$demo" 2>&1 <<SQL
begin;
$sql;
select coalesce(string_agg(distinct v.regra, ','), 'nothing') $novas;
rollback;
SQL
)
    check "verifica_estoque: $rule" "$(tail -n 1 <<<"$got")" "$rule"
done <<'CASES'
caixa_consumida_sem_pesagem|update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 90001
caixa_consumida_duas_vezes|update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 90001; insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento, id_lote_entrada) values (990001, null, 96, 7001, 1, '2024-01-01 10:00', 90001), (990002, null, 96, 7004, 1, '2024-01-01 10:00', 90001)
pesagem_caixa_em_estoque|insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento, id_lote_entrada) values (990001, null, 96, 7001, 1, localtimestamp(0), 90001)
pesagem_sem_caixa|insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento, id_lote_entrada) values (990001, null, 96, 7001, 1, localtimestamp(0), 990001)
retorno_acima_do_pesado|insert into zorva_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido, peso_retorno, id_lote_entrada_retorno) values (990001, 7005, 90011, 60, 990001), (990002, 7005, 90011, 40, 990002)
retorno_sem_pesagem|insert into zorva_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido, peso_retorno, id_lote_entrada_retorno) values (990001, 7001, 90011, 10, 990001)
reagrupamento_nao_fecha|insert into zorva_pcp.reagrupamento (tipo, caixas_origem, pesos_origem, caixas_novas, pesos_novos) values ('OP', '{1,2}', '{40,35}', '{3,4}', '{50,30}')
pesagem_sem_movimento|delete from zorva_ven.conta_corrente_produto where observacao like 'QUARTEIO AUTOMÁTICO %'
movimento_sem_pesagem|insert into zorva_ven.conta_corrente_produto (sequencial_conta_corrente, data_movimento, quantidade, id_pesagem_desossa, operacao) values (990001, localtimestamp(0), 10, 990001, 'S')
peca_pesada_duas_vezes|drop index zorva_pec.pesagem_desossa_peca_unica; insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento, id_registro_abate, banda, etiqueta_rastreabilidade) values (990001, null, 96, 7001, 1, localtimestamp(0), 102, 1, 'R000000000010213')
quarteio_duas_vezes|update zorva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada in (90083, 90001); insert into zorva_pcp.quarteio (id_quarteio, sequencial_produto, peso, id_registro_abate, banda, tipo_peca, origem, id_lote_entrada) values (990001, 1, 95, 102, 1, 3, 'D', 90001); insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento, id_lote_entrada) values (990001, null, 95, 7001, 1, localtimestamp(0), 90083), (990002, null, 95, 7004, 1, localtimestamp(0), 90001)
CASES

# --- upgrading a plant that holds doubled pieces -----------------------------------
cp -r "$db_dir" "$work/db"
rm "$work/db/schema/"1[0-9][0-9]_*.sql
velho=$(new_db "${tag}_velho")
PGDATABASE=$velho "$work/db/setup.sh" --demo >/dev/null
q "$velho" "insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto,
                data_movimento, id_registro_abate, banda, etiqueta_rastreabilidade)
            select nextval('zorva_pec.sq_pesagem_desossa'), null, 95, o, 1, localtimestamp(0), 102, 1, 'R000000000010213'
              from unnest(array[7001, 7004]) o" >/dev/null
antes=$(q "$velho" "select count(*) from zorva_pec.pesagem_desossa")
out=$(PGDATABASE=$velho "$db_dir/setup.sh" --demo 2>&1)
check "an upgrade over a doubled piece warns, keeps every row and is applied" \
    "$(grep -c 'WARNING:  1 carcass piece(s) weighed more than once' <<<"$out")|$(q "$velho" "select count(*) from zorva_pec.pesagem_desossa")|$(tail -n 1 <<<"$out")" \
    "1|$antes|database $velho: $(ls "$db_dir"/schema/1[0-9][0-9]_*.sql | wc -l) schema migration(s) applied, 0 demo file(s) applied, demo moved to today"
check "after the upgrade the ledger names the old double, and a third weighing of the piece is refused" \
    "$(q "$velho" "select string_agg(regra, ',') from zorva.verifica_estoque() where regra = 'peca_pesada_duas_vezes'")|$(q "$velho" "
    insert into zorva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto,
        data_movimento, id_registro_abate, banda, etiqueta_rastreabilidade)
    values (nextval('zorva_pec.sq_pesagem_desossa'), null, 95, 7002, 1, localtimestamp(0), 102, 1, 'R000000000010213')" 2>&1 | grep -o pesagem_desossa_peca_unica)" \
    "peca_pesada_duas_vezes|pesagem_desossa_peca_unica"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
