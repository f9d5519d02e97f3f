#!/usr/bin/env bash
# The module must export exactly DBSync, Ex_F_PesagemDesossa and LibExit.
set -euo pipefail
lib=$1
got=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TtDdBbRrVvWwIi]$/ {print $3}' | sort)
want=$(printf '%s\n' DBSync Ex_F_PesagemDesossa LibExit | sort)
if [ "$got" != "$want" ]; then
  echo "exported symbols differ from the three entry points:" >&2
  diff <(echo "$want") <(echo "$got") >&2 || true
  exit 1
fi
echo "exports: $(echo $got)"
