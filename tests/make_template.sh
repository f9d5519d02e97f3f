#!/usr/bin/env bash
# Builds the template database the suites clone: the plant schema and the demo
# plant, applied twice to prove the set-up is idempotent.
set -euo pipefail
root=$1
template=${ZORVA_TEST_TEMPLATE:-zorva_test_template}
psql -X -q -v ON_ERROR_STOP=1 -d postgres -v db="$template" <<'SQL'
DROP DATABASE IF EXISTS :"db" WITH (FORCE);
SQL
PGDATABASE=$template "$root/db/setup.sh" --demo
PGDATABASE=$template "$root/db/setup.sh" --demo
# What the demo plant itself breaks of the stock ledger (boxes weighed and
# left in stock on purpose, to show the station's refusals): the suites'
# ledger check reports only what they add to it.
psql -X -q -v ON_ERROR_STOP=1 -d "$template" <<'SQL'
CREATE TABLE public.razao_estoque_modelo AS SELECT regra, id_lote_entrada, id_pesagem_desossa FROM zorva.verifica_estoque();
SQL
