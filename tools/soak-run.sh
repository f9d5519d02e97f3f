#!/usr/bin/env bash
# The plant soak inside its throwaway cluster (started by tools/soak.sh,
# which documents it): SOAK_BIN, SOAK_N stations, SOAK_MIN minutes,
# SOAK_MAXOPS operations per station (0: no limit), SOAK_SEED.
set -euo pipefail
export PGDATABASE=zorva_soak
work=${SOAK_KEEP:-$(mktemp -d -t zorva-soak.XXXXXX)}
mkdir -p "$work"
inicio=$(date +%s)
db/setup.sh --demo >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -c "alter database zorva_soak set synchronous_commit = on"
stock_boxes=$((SOAK_N * 2500))
# The stations log in as a station login (a member of zorva_user), set up
# for the demo lines as the setup's own user is; SOAK_ROLE=setup runs them as
# the setup's user instead. The tool's own connections stay the setup's.
monitor="user=$PGUSER${PGPASSWORD:+ password=$PGPASSWORD}"
if [ "${SOAK_ROLE:-station}" = station ]; then
  psql -X -q -v ON_ERROR_STOP=1 -c "do \$\$ begin if not exists (select from pg_roles where rolname = 'soak_estacao') then
      create role soak_estacao login password 'soak' in role zorva_user; end if; end \$\$"
  sed "s/upper(session_user)/'SOAK_ESTACAO'/g" db/demo/refresh.sql | psql -X -q -v ON_ERROR_STOP=1 >/dev/null
  estacao_env=(PGUSER=soak_estacao PGPASSWORD=soak)
else
  estacao_env=()
fi
psql -X -q -v ON_ERROR_STOP=1 -v n="$SOAK_N" -v boxes="$stock_boxes" <<'SQL'
-- The operator weighs by hand, by scale (F5) and by label; no stop control.
update zorva_rh.funcionario set permite_pesagem_desossa_manual = 1, permitir_pesagem_desossa_aut = 0,
       pesagem_desossa_manual = 1, pesagem_desossa_leitor = 1 where username in (upper(current_user), 'SOAK_ESTACAO');
update zorva_pcp.parametros set utiliza_controle_paradas = 0;

-- One terminal per station (SOAK01 ...), a copy of DEMO with its network
-- scale only (the station points it at its own simulator), and an order of
-- its own on table 5001 taking forequarters.
create temp table t as select p.*, g from zorva_pcp.parametro_balanca p, generate_series(1, :n) g where p.estacao = 'DEMO';
update t set id_parametro_balanca = 100 + g, estacao = 'SOAK' || lpad(g::text, 2, '0'), nome_alias = 'Soak ' || g;
alter table t drop column g;
insert into zorva_pcp.parametro_balanca select * from t;
create temp table i as select b.*, g from zorva_pcp.parametro_balanca_item b, generate_series(1, :n) g
 where b.id_parametro_balanca = 1 and b.padrao = 1 and b.comunicacao = 'I';
update i set id_parametro_balanca_item = 1000 + g, id_parametro_balanca = 100 + g;
alter table i drop column g;
insert into zorva_pcp.parametro_balanca_item select * from i;
create temp table o as select p.*, g from zorva_pcp.ordem_producao p, generate_series(1, :n) g where p.id_ordem_producao = 7001;
-- Enough to produce for the whole run (the station refuses a weighing once the
-- table's pieces of the product are all weighed).
update o set id_ordem_producao = 7100 + g, situacao = 'P', observacao = 'Soak', quantidade = 10000000;
update zorva_pcp.ordem_producao set quantidade = 10000000 where id_ordem_producao = 7001;
alter table o drop column g;
insert into zorva_pcp.ordem_producao select * from o;
insert into zorva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
select 7100 + g, 100 + g from generate_series(1, :n) g;

-- Stock for the run, all forequarters: loose boxes 3xxxxxxx; hook racks of
-- three boxes 4xxxxxxx; pallets of three 5xxxxxxx; boxes of table 5001 (the
-- "OP" lot) 6xxxxxxx; receptions of two items (the "RP" lots) 7xxxxxxx.
create temp table s (id bigint, numero text, peso numeric, gancheira int, pallet int, tabela int);
insert into s select 3000000 + g, '3' || lpad(g::text, 7, '0'), 90 + (g % 97) / 10.0, null, null, null
  from generate_series(1, :boxes) g;
insert into zorva_pcp.gancheira (id_gancheira, data_montagem, usuario_montagem)
select 10000 + g, current_date, 'SOAK' from generate_series(1, :boxes / 10) g;
insert into s select 4000000 + g, '4' || lpad(g::text, 7, '0'), 29 + (g % 31) / 10.0, 10000 + (g - 1) / 3 + 1, null, null
  from generate_series(1, :boxes / 10 * 3) g;
insert into zorva_pcp.pallet (id_pallet, numero_pallet, codigo_empresa)
select 20000 + g, 'P' || (20000 + g), 1 from generate_series(1, :boxes / 10) g;
insert into s select 5000000 + g, '5' || lpad(g::text, 7, '0'), 90 + (g % 53) / 10.0, null, 20000 + (g - 1) / 3 + 1, null
  from generate_series(1, :boxes / 10 * 3) g;
insert into s select 6000000 + g, '6' || lpad(g::text, 7, '0'), 35 + (g % 11), null, null, 5001
  from generate_series(1, :boxes / 5) g;
insert into zorva_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao, data_validade,
     tipo_embalagem, tara_total, tara_embalagem, tara_caixa, codigo_sif, codigo_almoxarifado,
     id_endereco_almoxarifado, id_linha_producao, id_gancheira, id_pallet, id_tabela_pcp, liberado, bloqueado,
     expedido, cancelado, data_abate, nome_terminal, usuario_criacao)
select s.id, s.numero, 1, s.peso, 1, current_date - 1, current_date + 5, 1, 0, 0, 0, 1234, 1,
       1, 1, s.gancheira, s.pallet, s.tabela, 1, 0, 0, 0, current_date - 1, 'CAMARA', 'SOAK'
  from s;
insert into zorva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, numero_nota)
select 30000 + g, 1, 'E', current_date - 1, lpad(g::text, 6, '0') from generate_series(1, :boxes / 20) g;
insert into zorva_ven.item_recepcao_produto
    (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, numero_caixa, codigo_almoxarifado,
     quantidade, peso, peso_bruto, forma_entrada, data_producao, data_validade, data_abate, sif)
select 300000 + g, 30000 + (g - 1) / 2 + 1, 1, '7' || lpad(g::text, 7, '0'), 1, 1, 40 + g % 13, 40 + g % 13, 'L',
       current_date - 1, current_date + 5, current_date - 1, 1234
  from generate_series(1, :boxes / 20 * 2) g;
select setval('zorva_pcp.sq_lote_entrada', greatest((select max(id_lote_entrada) from zorva_pcp.lote_entrada), 9000000)) \g /dev/null
analyze;
SQL

caixas_soak=$(psql -X -At -c "select count(*) from zorva_pcp.lote_entrada where usuario_criacao = 'SOAK'")
reinicia=""
if [ "$(id -u)" -eq 0 ] && [ -n "${ZORVA_TEST_PGDATA:-}" ]; then
  reinicia="runuser -u postgres -- /usr/lib/postgresql/15/bin/pg_ctl -D $ZORVA_TEST_PGDATA -m immediate -w -s -l $ZORVA_TEST_PGDATA/../restart.log restart"
fi
# What the plant's own fixtures already break before the run (the demo's boxes
# shown as "already read" are weighed and left in stock on purpose): only
# what the run adds counts.
: >"$work/verifica_estoque_antes.txt"
if [ "$(psql -X -At -c "select to_regprocedure('zorva.verifica_estoque()') is not null")" = t ]; then
  psql -X -At -F ' | ' -c "select regra, detalhe from zorva.verifica_estoque()" | sort >"$work/verifica_estoque_antes.txt"
fi
fim=$(( $(date +%s) + SOAK_MIN * 60 ))
echo "soak: $SOAK_N stations (as ${SOAK_ROLE:-station} login), $SOAK_MIN min, seed $SOAK_SEED, server restarts: $([ -n "$reinicia" ] && echo on || echo "off (not root)"), logs in $work" >&2

# A station runs until the end; when its process ends early (a screen that
# stopped answering) it is started again, and that is counted.
estacao() {
  local n=$1 term ordem vez=0
  term=SOAK$(printf %02d "$n")
  ordem=$((7100 + n))
  while [ "$(date +%s)" -lt "$fim" ]; do
    local resta=$(( fim - $(date +%s) ))
    set +e
    env "${estacao_env[@]}" SOAK_MONITOR="$monitor" "$SOAK_BIN" "$term" "$ordem" "$resta" "$SOAK_MAXOPS" "$((SOAK_SEED + n * 1000 + vez))" "$work/$term" \
      >>"$work/$term.out" 2>>"$work/$term.err"
    rc=$?
    set -e
    grep -q "^END $term" "$work/$term.out" 2>/dev/null && [ "$SOAK_MAXOPS" -gt 0 ] && break
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
      echo "RESTART $term exit $rc" >>"$work/$term.out"
      sleep 2
    fi
    vez=$((vez + 1))
  done
}
pids=()
for n in $(seq "$SOAK_N"); do
  estacao "$n" &
  pids+=($!)
done

# Faults until the stations are done: a station's session ended every 3-10 s
# (half of them caught inside a transaction);
# on a root run the server restarted about every 90 s.
cortes=0 cortes_transacao=0 reinicios=0 falhas_corte=0
corte_em_transacao="
create temp table if not exists corte (n int);
do \$\$
declare p int;
begin
  for i in 1..300 loop
    perform pg_stat_clear_snapshot();
    select pid into p from pg_stat_activity
     where datname = 'zorva_soak' and application_name like 'soak-est-%' and xact_start is not null
     order by random() limit 1;
    if p is not null and pg_terminate_backend(p) then
      insert into corte values (1);
      return;
    end if;
    perform pg_sleep(0.01);
  end loop;
end
\$\$;
select count(*) from corte;"
RANDOM=$SOAK_SEED
proximo_reinicio=$(( $(date +%s) + 45 + RANDOM % 60 ))
vivos() { local p; for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && return 0; done; return 1; }
while [ "${SOAK_FAULTS:-1}" != 0 ] && vivos && [ "$(date +%s)" -lt "$fim" ]; do
  sleep $((3 + RANDOM % 8))
  if [ -n "$reinicia" ] && [ "$(date +%s)" -ge "$proximo_reinicio" ]; then
    if sh -c "$reinicia" >/dev/null 2>&1; then reinicios=$((reinicios + 1)); else falhas_corte=$((falhas_corte + 1)); fi
    proximo_reinicio=$(( $(date +%s) + 60 + RANDOM % 60 ))
    continue
  fi
  if [ $((RANDOM % 2)) = 0 ]; then
    # Any station's session, whatever it is doing.
    r=$(psql -X -At -c "select count(*) filter (where pg_terminate_backend(pid)) from (select pid from pg_stat_activity
          where datname = 'zorva_soak' and application_name like 'soak-est-%' order by random() limit 1) s" 2>/dev/null || echo 0)
    [ "$r" = 1 ] && cortes=$((cortes + 1)) || falhas_corte=$((falhas_corte + 1))
  else
    # A session caught inside a transaction (a recording, a reversal, a
    # return), watched for up to three seconds.
    r=$(psql -X -At -c "$corte_em_transacao" 2>/dev/null | tail -n 1 || echo 0)
    [ "$r" = 1 ] && cortes_transacao=$((cortes_transacao + 1)) || falhas_corte=$((falhas_corte + 1))
  fi
done
wait "${pids[@]}" || true

# The checks, on a server that answers again; the report also goes to
# report.txt beside the stations' logs.
exec > >(tee "$work/report.txt")
for _ in $(seq 50); do psql -X -q -c 'select 1' >/dev/null 2>&1 && break; sleep 0.3; done
violacoes=0
echo
echo "== ledger check"
if [ "$(psql -X -At -c "select to_regprocedure('zorva.verifica_estoque()') is not null")" = t ]; then
  psql -X -At -F ' | ' -c "select regra, detalhe from zorva.verifica_estoque()" | sort >"$work/verifica_estoque_todas.txt" ||
    echo "zorva.verifica_estoque() failed | see above" >"$work/verifica_estoque_todas.txt"
  comm -13 "$work/verifica_estoque_antes.txt" "$work/verifica_estoque_todas.txt" >"$work/verifica_estoque.txt"
  n=$(wc -l <"$work/verifica_estoque.txt")
  echo "zorva.verifica_estoque(): $n violations added by the run ($(wc -l <"$work/verifica_estoque_antes.txt") the plant had before it)"
  sed -n 1,20p "$work/verifica_estoque.txt" | sed 's/^/  /'
  cut -d'|' -f1 "$work/verifica_estoque.txt" | sort | uniq -c | sed 's/^/  by rule: /'
  violacoes=$((violacoes + n))
else
  echo "zorva.verifica_estoque() is not in this plant: only the soak's own checks"
fi
while IFS='=' read -r nome sql; do
  n=$(psql -X -At -c "$sql")
  printf '  %-52s %s\n' "$nome" "$n"
  [ "$n" = 0 ] || echo "$nome: $sql" >>"$work/violations.sql"
  violacoes=$((violacoes + n))
done <<'CHECKS'
boxes consumed by two weighings=select count(*) from (select id_lote_entrada from zorva_pec.pesagem_desossa where id_lote_entrada is not null group by id_lote_entrada having count(*) > 1) x
soak boxes consumed without a weighing=select count(*) from zorva_pcp.lote_entrada l where l.cancelado = 1 and l.usuario_criacao = 'SOAK' and l.id_pallet is null and l.id_gancheira is null and l.id_tabela_pcp is null and not exists (select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = l.id_lote_entrada)
rack and pallet boxes consumed without a weighing=select count(*) from zorva_pcp.lote_entrada l where l.cancelado = 1 and l.usuario_criacao = 'SOAK' and (l.id_gancheira is not null or l.numero_caixa like '5%') and not exists (select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = l.id_lote_entrada)
weighings of boxes still in stock=select count(*) from zorva_pec.pesagem_desossa p join zorva_pcp.lote_entrada l on l.id_lote_entrada = p.id_lote_entrada where p.id_ordem_producao > 7100 and l.cancelado = 0 and l.expedido = 0
weighings of a station recorded on another order=select count(*) from zorva_pec.pesagem_desossa p where p.nome_terminal like 'SOAK%' and p.id_ordem_producao <> 7100 + substr(p.nome_terminal, 5)::int
numbers doubled in an order=select count(*) from (select 1 from zorva_pec.pesagem_desossa where id_ordem_producao > 7100 group by id_ordem_producao, numero having count(*) > 1) x
returns whose box's weighing is gone=select count(*) from zorva_pec.entrada_desossa_retorno r where r.id_ordem_producao > 7100 and not exists (select from zorva_pec.pesagem_desossa p where p.id_lote_entrada = r.id_lote_entrada_lido and p.id_ordem_producao = r.id_ordem_producao)
returns above what was weighed from the box=select count(*) from (select r.id_lote_entrada_lido from zorva_pec.entrada_desossa_retorno r where r.id_ordem_producao > 7100 group by r.id_lote_entrada_lido having sum(r.peso_retorno) > (select coalesce(sum(p.peso), 0) from zorva_pec.pesagem_desossa p where p.id_lote_entrada = r.id_lote_entrada_lido)) x
CHECKS
# Boxes deleted are not a violation by themselves (a regrouping may replace
# boxes by others); the ledger check above judges them.
echo "  (soak boxes deleted from the plant: $(( caixas_soak - $(psql -X -At -c "select count(*) from zorva_pcp.lote_entrada where usuario_criacao = 'SOAK'") )))"
echo

outs=("$work"/SOAK*.out)
echo "== operations by kind and outcome"
cat "${outs[@]}" | awk '$1 == "OP" { n[$3 " " $4]++; t[$3]++; ms[$3] += $5; tot++ }
  END { for (k in t) { printf "  %-16s %6d  (mean %d ms):", k, t[k], ms[k] / t[k];
          for (x in n) { split(x, a, " "); if (a[1] == k) printf " %s %d", a[2], n[x] } print "" }
        printf "  %-16s %6d\n", "all", tot }' | sort
echo "== faults injected"
echo "  sessions ended: $cortes at any moment, $cortes_transacao inside a transaction; server restarts: $reinicios;"
echo "  injections that found nothing to cut: $falhas_corte"
echo "  stations started again after a stuck screen, a crash or failing every operation: $(cat "${outs[@]}" | grep -c '^RESTART' || true)"
cat "${outs[@]}" | sed -n 's/^BROKEN [^ ]* [0-9]* operations in a row failed with: /  failing every operation: /p' | sort | uniq -c
echo "== refusals by kind"
cat "${outs[@]}" | sed -n 's/^REFUSAL [^ ]* \([^ ]*\) | /\1: /p' | sort | uniq -c | sort -rn | head -40
echo "== station errors by kind (faults seen by the operator)"
cat "${outs[@]}" | sed -n 's/^ERROR [^ ]* \([^ ]*\) | /\1: /p' | sort | uniq -c | sort -rn | head -25
echo "== the screen's order changed under the station (by the operation before)"
cat "${outs[@]}" | awk '$1 == "SWITCH" { print "  " $3 ": to order " $NF }' | sort | uniq -c
echo "== stuck screens"
cat "${outs[@]}" | grep -E '^STUCK|^OP [^ ]* [^ ]* stuck' | head -20 || true
echo "== violations seen by the stations"
sv=$(cat "${outs[@]}" | grep -c '^VIOLATION' || true)
cat "${outs[@]}" | grep '^VIOLATION' | head -20 || true
echo "  $sv"
violacoes=$((violacoes + sv))
echo "== time"
echo "  $(( $(date +%s) - inicio )) s in all, $SOAK_MIN min of soak, $SOAK_N stations, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
if [ "$violacoes" -eq 0 ]; then
  echo "soak: no violation"
else
  echo "soak: $violacoes violations (the checks that found them: $work/violations.sql; the plant: $work/zorva_soak.dump, pg_restore -C)"
  pg_dump -Fc -f "$work/zorva_soak.dump" zorva_soak || true
  exit 1
fi
