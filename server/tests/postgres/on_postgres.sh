#!/usr/bin/env bash
# Runs one test program against the test PostgreSQL server started by
# pg_cluster.sh; exits 77 (skipped) when there is none.
#   on_postgres.sh STATE_DIR PROGRAM [ARGS...]
set -euo pipefail
state=$1
shift
if [[ ! -s "$state/url" ]]; then
    echo "SKIPPED: no PostgreSQL test server (PostgreSQL 15 is not installed)"
    exit 77
fi
export QUINTARA_TEST_DATABASE
QUINTARA_TEST_DATABASE=$(cat "$state/url")
exec "$@"
