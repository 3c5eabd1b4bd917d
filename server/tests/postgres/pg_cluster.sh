#!/usr/bin/env bash
# A throwaway PostgreSQL 15 server for the tests, in a temporary folder, on a
# free loopback port, run by an unprivileged user (initdb refuses root).
#   pg_cluster.sh start STATE_DIR   writes STATE_DIR/url when the server runs
#   pg_cluster.sh stop STATE_DIR    stops it and removes its folder
# Without PostgreSQL 15 installed, start says so and writes no url: the tests
# that need the server then report themselves skipped.
set -euo pipefail
action=$1
state=$2
bin=${QUINTARA_PG_BIN:-/usr/lib/postgresql/15/bin}

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u nobody -- "$@"
    else
        "$@"
    fi
}

case "$action" in
start)
    mkdir -p "$state"
    rm -f "$state/url"
    if [[ ! -x "$bin/initdb" || ! -x "$bin/pg_ctl" ]]; then
        echo "PostgreSQL 15 is not installed ($bin/initdb missing; scripts/deps.sh test installs it):"
        echo "the tests on PostgreSQL are SKIPPED."
        exit 0
    fi
    dir=$(mktemp -d /tmp/quintara-pg.XXXXXX)
    echo "$dir" >"$state/dir"
    [[ $(id -u) -ne 0 ]] || chown nobody "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -U quintara -A trust -E UTF8 --locale=C --no-sync >"$dir/initdb.log"
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    # Durability is not under test here, speed is; QUINTARA_PG_DURABLE=1 (the
    # load figures) keeps PostgreSQL's own durable defaults.
    options="-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=400"
    [[ ${QUINTARA_PG_DURABLE:-0} == 1 ]] || options+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start -o "$options" >/dev/null
    echo "postgresql://quintara@127.0.0.1:$port/postgres" >"$state/url"
    echo "PostgreSQL 15 test server on 127.0.0.1:$port (data in $dir)"
    ;;
stop)
    [[ -f "$state/dir" ]] || exit 0
    dir=$(cat "$state/dir")
    if [[ -d "$dir/data" ]]; then
        as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null || true
    fi
    rm -rf "$dir"
    rm -f "$state/dir" "$state/url"
    ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
