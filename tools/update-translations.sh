#!/usr/bin/env bash
# Refreshes the Spanish and English .ts files from the sources and fills in
# the texts listed in translations/texts.tsv. Idempotent.
set -euo pipefail
cd "$(dirname "$0")/.."
for lang in es en; do
  /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none src -ts "translations/pesagemdesossa_$lang.ts"
done
tools/ts_fill.py translations/texts.tsv
left=$( (grep -c 'type="unfinished"' translations/pesagemdesossa_es.ts translations/pesagemdesossa_en.ts || true) | awk -F: '{s+=$2} END {print s}')
if [ "$left" != 0 ]; then
  echo "untranslated entries left: $left (add them to translations/texts.tsv)" >&2
  grep -B2 'type="unfinished"' translations/pesagemdesossa_en.ts | grep '<source>' | sed 's/^ */  /' >&2
  exit 1
fi
