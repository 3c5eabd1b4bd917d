#!/usr/bin/env bash
# Load test of quintara-server against nginx serving static files of the same
# size, and hostile-client probes of the service, on loopback only, bounded in
# time.
#
#   server/bench/load.sh [QUINTARA_SERVER] [-d SECONDS] [-c CONNECTIONS] [-t THREADS] [-r ROUNDS]
#   server/bench/load.sh [QUINTARA_SERVER] -m cluster [-d SECONDS] [-c CONNECTIONS] [-t THREADS] [-r ROUNDS]
#
# The cluster mode measures, in one run, the latest draw, the all-time
# statistics and password sign-ins on three set-ups: one instance on SQLite
# (direct), then one and two instances on one PostgreSQL 15 server (started
# for the run in a temporary folder, with its durable defaults) behind nginx
# configured from server/deploy/nginx-quintara.conf (TLS on loopback). Sign-ins
# are right passwords of 64 accounts from 16 clients, so Argon2id bounds them;
# the sign-in and registration rate limits are raised for the run. Needs PostgreSQL 15, nginx, wrk, openssl.
#
# QUINTARA_SERVER defaults to build/release/server/quintara-server; build it in
# Release for figures worth reporting. Needs wrk, nginx and python3 (Debian:
# apt-get install wrk nginx-light); none is part of the project's build or tests.
#
# For each endpoint the script saves the service's answer, lets nginx serve
# the same bytes from a file, and runs wrk against both in turn with the same
# settings, ROUNDS times (default 3) so that a burst of other work on the
# machine does not decide the result. It reports every round's requests per
# second, 99th percentile latency and ratio of the service to nginx, and the
# medians. Goals: the latest draw at least 70 % of
# nginx's throughput; all-time statistics p99 under 20 ms at 200 connections.
# wrk is one client holding all its connections, so this service runs with
# the cap on connections per client raised above them.
#
# Then a second service with the default settings meets the probes of
# probes.py. Goals: /health answered within 50 ms for a separate client while
# 300 connections (from 10 addresses) trickle their headers a byte a second,
# and all of those closed by the 10-second header deadline; from one address
# only 32 are held; a chunked body of 200 MB refused with 413 and a peak
# memory growth under 10 MB. Floods of unauthenticated writes meet 429 past
# their limits; of 100 simultaneous wrong passwords from 50 addresses that never
# signed in to the account, at most 5 per address and 100 in all are checked,
# and the right one is then refused to addresses the account does not know
# while the block lasts, across a restart.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
server_bin="${here}/../../build/release/server/quintara-server"
duration=5
rounds=3
connections=200
threads=2
mode=single
if [[ $# -gt 0 && $1 != -* ]]; then
    server_bin=$1
    shift
fi
while getopts "d:c:t:r:m:" option; do
    case $option in
    m) mode=$OPTARG ;;
    d) duration=$OPTARG ;;
    c) connections=$OPTARG ;;
    t) threads=$OPTARG ;;
    r) rounds=$OPTARG ;;
    *) echo "usage: $0 [QUINTARA_SERVER] [-d SECONDS] [-c CONNECTIONS] [-t THREADS] [-r ROUNDS]" >&2; exit 2 ;;
    esac
done

for tool in wrk nginx curl python3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
[[ -x $server_bin ]] || { echo "no executable at $server_bin" >&2; exit 2; }

if [[ $mode == cluster ]]; then
    exec bash "$here/cluster_load.sh" "$server_bin" "$duration" "$connections" "$threads" "$rounds"
fi
work=$(mktemp -d)
server_pid=""
nginx_pid=""
probed_pid=""
cleanup() {
    [[ -n $nginx_pid ]] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null || true
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    [[ -n $probed_pid ]] && kill "$probed_pid" 2>/dev/null && wait "$probed_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A port nobody listens on now (the kernel's pick for a throwaway socket).
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# --- the service -----------------------------------------------------------
# Starts quintara-server NAME [OPTIONS...] with its own data folder; sets
# started_pid and started_url.
start_server() {
    local name=$1
    shift
    "$server_bin" --port 0 --bind 127.0.0.1 --data-dir "$work/$name" "$@" \
        >"$work/$name.out" 2>"$work/$name.err" &
    started_pid=$!
    for _ in $(seq 100); do
        grep -q '^listening on' "$work/$name.out" 2>/dev/null && break
        sleep 0.1
    done
    started_url=$(sed -n 's/^listening on \(http:\/\/127\.0\.0\.1:[0-9]*\)$/\1/p' "$work/$name.out")
    [[ -n $started_url ]] || { echo "quintara-server did not start:" >&2; cat "$work/$name.err" >&2; exit 1; }
    curl -sf "$started_url/health" >/dev/null
}
start_server data --max-connections-per-client 100000
server_pid=$started_pid
server_url=$started_url

latest_path=/public/draws/latest
statistics_path="/public/draws/statistics?start_date=2004-02-13"
mkdir -p "$work/www"
curl -sf "$server_url$latest_path" -o "$work/www/latest.json"
curl -sf "$server_url$statistics_path" -o "$work/www/statistics.json"
# nginx's workers run as an unprivileged user when started by root.
chmod 755 "$work" "$work/www"
chmod 644 "$work/www/"*.json

# --- nginx with the same bytes ---------------------------------------------
nginx_port=$(free_port)
mkdir -p "$work/nginx"
cat >"$work/nginx/nginx.conf" <<EOF
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log warn;
events { worker_connections 4096; }
http {
    access_log off;
    keepalive_requests 100000;
    types { application/json json; }
    default_type application/json;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/www;
    }
}
EOF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
nginx_url="http://127.0.0.1:$nginx_port"
for _ in $(seq 50); do
    curl -sf "$nginx_url/latest.json" -o /dev/null && break
    sleep 0.1
done
if ! cmp -s <(curl -sf "$nginx_url/latest.json") "$work/www/latest.json"; then
    echo "nginx does not serve the file:" >&2
    cat "$work/nginx/error.log" >&2
    exit 1
fi

# --- measurements ----------------------------------------------------------
# Prints "requests_per_second p99_milliseconds errors".
measure() {
    local url=$1 out
    out=$(timeout $((duration + 15)) wrk -t"$threads" -c"$connections" -d"${duration}s" --timeout 5s --latency "$url")
    echo "$out" >>"$work/wrk.log"
    local rps p99 errors
    rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
    p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
    errors=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')
    # wrk prints latencies as 812.00us, 3.21ms or 1.02s.
    p99=$(awk -v v="$p99" 'BEGIN {
        n = v + 0; unit = v; sub(/^[0-9.]+/, "", unit);
        if (unit == "us") n /= 1000; else if (unit == "s") n *= 1000;
        printf "%.2f", n }')
    echo "$rps $p99 ${errors:-none}"
}

echo "quintara-server vs nginx $(nginx -v 2>&1 | sed 's/.*\///') (worker_processes auto)," \
     "wrk -t$threads -c$connections -d${duration}s, $rounds rounds, $(nproc) cores, loopback," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
row='%-47s %7s %11s %9s %9s  %s\n'
printf "$row" endpoint bytes "requests/s" "p99 (ms)" "vs nginx" errors
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
report() {
    local name=$1 path=$2 file=$3
    local bytes; bytes=$(stat -c %s "$work/www/$file")
    local server_rps=() server_p99=() nginx_rps=() nginx_p99=() ratios=()
    for round in $(seq "$rounds"); do
        read -r n_rps n_p99 n_errors < <(measure "$nginx_url/$file")
        read -r s_rps s_p99 s_errors < <(measure "$server_url$path")
        local ratio; ratio=$(awk -v a="$s_rps" -v b="$n_rps" 'BEGIN { printf "%.0f", 100 * a / b }')
        printf "$row" "$name, round $round (quintara-server)" "$bytes" "$s_rps" "$s_p99" "$ratio %" "$s_errors"
        printf "$row" "$name, round $round (nginx, static file)" "$bytes" "$n_rps" "$n_p99" "" "$n_errors"
        server_rps+=("$s_rps") server_p99+=("$s_p99") nginx_rps+=("$n_rps") nginx_p99+=("$n_p99") ratios+=("$ratio")
    done
    printf "$row" "$name, median (quintara-server)" "$bytes" "$(median "${server_rps[@]}")" \
        "$(median "${server_p99[@]}")" "$(median "${ratios[@]}") %" ""
    printf "$row" "$name, median (nginx, static file)" "$bytes" "$(median "${nginx_rps[@]}")" \
        "$(median "${nginx_p99[@]}")" "" ""
}
report "latest draw" "$latest_path" latest.json
report "statistics since 2004-02-13" "$statistics_path" statistics.json
echo "load average after the rounds: $(cut -d' ' -f1-3 /proc/loadavg)"

# --- hostile clients -------------------------------------------------------
kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
server_pid=""
start_server probed
probed_pid=$started_pid
probed_port=${started_url##*:}
echo
echo "probes against quintara-server with its default settings, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "slowloris, 300 connections from 10 addresses:  $(python3 "$here/probes.py" slowloris "$probed_port")"
echo "slowloris, 300 connections from one address:   $(python3 "$here/probes.py" slowloris "$probed_port" \
    --addresses 1 --seconds 12)"
echo "chunked body of 200 MB in 8 KB chunks:         $(python3 "$here/probes.py" chunked "$probed_port" "$probed_pid")"
echo "chunked body of 200 MB in one chunk:           $(python3 "$here/probes.py" chunked "$probed_port" "$probed_pid" \
    --chunk $((200 * 1024 * 1024)))"
echo "floods of unauthenticated writes, one client: $(python3 "$here/probes.py" flood "$probed_port")"
echo "100 simultaneous wrong passwords:              $(python3 "$here/probes.py" passwords "$probed_port")"
kill "$probed_pid" && wait "$probed_pid" 2>/dev/null || true
start_server probed
probed_pid=$started_pid
after_restart=$(curl -s -o /dev/null -w '%{http_code}' -H 'Content-Type: application/json' \
    -d '{"email":"burst@example.invalid","password":"correct horse"}' "$started_url/api/auth/login")
echo "the right password after a restart:            HTTP $after_restart"
