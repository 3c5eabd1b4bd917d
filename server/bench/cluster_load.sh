#!/usr/bin/env bash
# The cluster mode of load.sh (see there): one SQLite instance, then one and two
# PostgreSQL instances behind nginx, in one run.
#   cluster_load.sh SERVER DURATION CONNECTIONS THREADS ROUNDS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
server_bin=$1 duration=$2 connections=$3 threads=$4 rounds=$5
for tool in wrk nginx curl python3 openssl; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
[[ -x /usr/lib/postgresql/15/bin/initdb ]] || { echo "PostgreSQL 15 is not installed" >&2; exit 2; }

work=$(mktemp -d)
chmod 755 "$work"
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
cleanup() {
    stop_all
    bash "$here/../tests/postgres/pg_cluster.sh" stop "$work/pg" || true
    rm -rf "$work"
}
trap cleanup EXIT

QUINTARA_PG_DURABLE=1 bash "$here/../tests/postgres/pg_cluster.sh" start "$work/pg" >/dev/null
pg_url=$(cat "$work/pg/url")
/usr/lib/postgresql/15/bin/psql -q "$pg_url" -c "CREATE DATABASE quintara_load"
pg_db=${pg_url%/*}/quintara_load

# Settings shared by every set-up: sign-ins are what is measured, not their limit.
mkdir -p "$work/shared" && chmod 700 "$work/shared"
echo '{"rate_limits": {"sign_ins_per_client": 1000000, "registrations_per_client": 1000000}}' \
    >"$work/shared/quintara-server.json"

# start_instance NAME [OPTIONS...]: sets started_port.
start_instance() {
    local name=$1
    shift
    "$server_bin" --port 0 --bind 127.0.0.1 --max-connections-per-client 100000 "$@" \
        >"$work/$name.out" 2>"$work/$name.err" &
    pids+=($!)
    for _ in $(seq 300); do
        grep -q '^listening on' "$work/$name.out" 2>/dev/null && break
        sleep 0.1
    done
    started_port=$(sed -n 's/^listening on http:\/\/127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/$name.out")
    [[ -n $started_port ]] || { echo "quintara-server did not start:" >&2; cat "$work/$name.err" >&2; exit 1; }
}

openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
# start_nginx PORT...: the shipped site in front of the instances; sets base_url.
start_nginx() {
    local port; port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    mkdir -p "$work/nginx"
    python3 - "$port" "$@" >"$work/nginx/site.conf" <<PY
import sys
sys.path.insert(0, "$here/../tests/postgres")
import contextlib, io
from two_instances_e2e import site_for_test
with contextlib.redirect_stdout(io.StringIO()):
    site = site_for_test("$here/../deploy/nginx-quintara.conf", [int(p) for p in sys.argv[2:]], int(sys.argv[1]),
                         "$work/cert.pem", "$work/key.pem")
print(site)
PY
    cat >"$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log warn;
events { worker_connections 4096; }
http {
    access_log off;
    keepalive_requests 100000;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    include $work/nginx/site.conf;
}
CONF
    nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
    pids+=($!)
    base_url="https://127.0.0.1:$port"
    for _ in $(seq 50); do
        curl -skf "$base_url/health" -o /dev/null && return
        sleep 0.1
    done
    echo "nginx did not start:" >&2
    cat "$work/nginx/error.log" >&2
    exit 1
}

# Sign-ins spread over 64 accounts: one address allows five attempts in
# flight, so a single account would mostly measure its own throttle.
accounts=64
cat >"$work/login.lua" <<LUA
local n = 0
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
request = function()
    n = n + 1
    local body = '{"email":"load' .. (n % $accounts) .. '@example.invalid","password":"correct horse"}'
    return wrk.format(nil, nil, nil, body)
end
LUA

# Prints "requests_per_second p99_milliseconds errors".
measure() {
    local url=$1 script=${2:-} clients=${3:-$connections} out
    out=$(timeout $((duration + 15)) wrk -t"$threads" -c"$clients" -d"${duration}s" --timeout 5s --latency \
        ${script:+-s "$script"} "$url")
    local rps p99 errors
    rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
    p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
    errors=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')
    p99=$(awk -v v="$p99" 'BEGIN {
        n = v + 0; unit = v; sub(/^[0-9.]+/, "", unit);
        if (unit == "us") n /= 1000; else if (unit == "s") n *= 1000;
        printf "%.2f", n }')
    echo "$rps $p99 ${errors:-none}"
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

row='%-58s %11s %9s  %s\n'
echo "cluster figures: wrk -t$threads -c$connections -d${duration}s, $rounds rounds (median shown)," \
     "$(nproc) cores, loopback, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf "$row" "set-up and endpoint" "requests/s" "p99 (ms)" "errors (last round)"
run_setup() {
    local setup=$1 url=$2
    seq 0 $((accounts - 1)) | xargs -P 8 -I{} curl -sk -o /dev/null -H 'Content-Type: application/json' \
        -d '{"email":"load{}@example.invalid","password":"correct horse"}' "$url/api/auth/register"
    local name path script clients
    # Argon2id makes a sign-in cost a quarter of a second of a core: 16 clients
    # keep every core busy without queueing requests past wrk's timeout.
    for entry in "latest draw|/public/draws/latest||$connections" \
                 "statistics since 2004-02-13|/public/draws/statistics?start_date=2004-02-13||$connections" \
                 "password sign-in (16 clients)|/api/auth/login|$work/login.lua|16"; do
        IFS='|' read -r name path script clients <<<"$entry"
        local rps=() p99=() errors=""
        for _ in $(seq "$rounds"); do
            read -r r p e < <(measure "$url$path" "$script" "$clients")
            rps+=("$r") p99+=("$p") errors=$e
        done
        printf "$row" "$setup: $name" "$(median "${rps[@]}")" "$(median "${p99[@]}")" "$errors"
    done
}

start_instance sqlite --data-dir "$work/sqlite" --config "$work/shared/quintara-server.json"
run_setup "1 instance, SQLite, direct" "http://127.0.0.1:$started_port"
stop_all

start_instance pg1 --data-dir "$work/shared" --database "$pg_db" --trusted-proxies 127.0.0.1
first=$started_port
start_nginx "$first"
run_setup "1 instance, PostgreSQL, nginx" "$base_url"
stop_all

start_instance pg1 --data-dir "$work/shared" --database "$pg_db" --trusted-proxies 127.0.0.1
first=$started_port
start_instance pg2 --data-dir "$work/shared" --database "$pg_db" --trusted-proxies 127.0.0.1
start_nginx "$first" "$started_port"
run_setup "2 instances, PostgreSQL, nginx" "$base_url"
stop_all
echo "load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
