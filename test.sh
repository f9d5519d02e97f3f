#!/usr/bin/env bash
# Builds everything and runs the whole suite under a throwaway PostgreSQL.
# Extra arguments go to ctest (e.g. ./test.sh -R test_zorva).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
exec tools/pg-throwaway.sh ctest --test-dir build --output-on-failure -j2 "$@"
