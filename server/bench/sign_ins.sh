#!/usr/bin/env bash
# Password sign-ins through the service against the processors it runs on:
# quintara-server pinned to SERVER_CORES, the load (wrk and the burst) pinned
# to LOAD_CORES so that it takes nothing from them, on loopback only.
#
#   server/bench/sign_ins.sh [QUINTARA_SERVER] [-s SERVER_CORES] [-l LOAD_CORES] [-d SECONDS] [-r ROUNDS] [-k PER_CORE]
#
# Each round, in this order:
#   - the time of one hash: bench_sign_ins (beside the server in the bench
#     build) verifies one password at a time on the first of SERVER_CORES,
#     the same code and cost as the service's;
#   - sign-ins/s: wrk holds PER_CORE connections per core (default 4, as
#     many as the slots and their waiting line hold) signing in with right
#     passwords for SECONDS; the ratio is the rate of 200s against
#     cores / time of one hash (goal 0.9);
#   - a burst: 4 x (waiting line + slots) sign-ins sent at once; the p99 of all
#     their answers (503s included) against 2 x (line / slots) x hash time
#     (goal at most 1).
# The load average before each round is printed with it, and the medians at
# the end. Needs wrk and python3. Defaults: cores 8-12, load on 13-14, 5 s, 3 rounds.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
server_bin="${here}/../../build/bench/server/quintara-server"
server_cores=8-12
load_cores=13-14
duration=5
rounds=3
per_core=4
if [[ $# -gt 0 && $1 != -* ]]; then
    server_bin=$1
    shift
fi
while getopts "s:l:d:r:k:" option; do
    case $option in
    s) server_cores=$OPTARG ;;
    l) load_cores=$OPTARG ;;
    d) duration=$OPTARG ;;
    r) rounds=$OPTARG ;;
    k) per_core=$OPTARG ;;
    *) echo "usage: $0 [QUINTARA_SERVER] [-s SERVER_CORES] [-l LOAD_CORES] [-d SECONDS] [-r ROUNDS] [-k PER_CORE]" >&2; exit 2 ;;
    esac
done
hash_bin="$(dirname "$server_bin")/bench/bench_sign_ins"
for tool in wrk python3 curl taskset; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
[[ -x $server_bin ]] || { echo "no executable at $server_bin" >&2; exit 2; }
[[ -x $hash_bin ]] || { echo "no executable at $hash_bin (build the bench preset)" >&2; exit 2; }

cores=$(taskset -c "$server_cores" nproc)
first_core=$(taskset -c "$server_cores" python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
slots=$cores
line=$((4 * cores))
accounts=$((8 * (line + slots)))

work=$(mktemp -d)
server_pid=""
cleanup() {
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Sign-ins are what is measured, not their limit.
echo '{"rate_limits": {"sign_ins_per_client": 1000000, "registrations_per_client": 1000000}}' \
    >"$work/config.json"
taskset -c "$server_cores" "$server_bin" --port 0 --bind 127.0.0.1 --data-dir "$work/data" \
    --config "$work/config.json" --max-connections-per-client 100000 >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 300); do
    grep -q '^listening on' "$work/server.out" 2>/dev/null && break
    sleep 0.1
done
port=$(sed -n 's/^listening on http:\/\/127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")
[[ -n $port ]] || { echo "quintara-server did not start:" >&2; cat "$work/server.err" >&2; exit 1; }
url="http://127.0.0.1:$port"
# Each account signs in from one address: spread over many, so that the
# throttle on attempts in flight per account and address never answers.
seq 0 $((accounts - 1)) | taskset -c "$load_cores" xargs -P 8 -I{} curl -s -o /dev/null \
    -H 'Content-Type: application/json' \
    -d '{"email":"load{}@example.invalid","password":"correct horse"}' "$url/api/auth/register"

cat >"$work/login.lua" <<LUA
local n = 0
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
request = function()
    n = n + 1
    local body = '{"email":"load' .. (n % $accounts) .. '@example.invalid","password":"correct horse"}'
    return wrk.format(nil, "/api/auth/login", nil, body)
end
LUA

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "sign-ins through quintara-server on cores $server_cores ($cores: $slots slots, line $line)," \
     "load on cores $load_cores, wrk -c$((per_core * cores)) -d${duration}s, $rounds rounds"
row='%-7s %-15s %9s %12s %7s %12s %9s %9s %7s\n'
printf "$row" round "load average" "hash ms" "sign-ins/s" ratio "burst 503s" "p99 ms" "bound ms" "p99/b"
hashes=() ratios=() rates=() p99s=() bursts=()
for round in $(seq "$rounds"); do
    load=$(cut -d' ' -f1-3 /proc/loadavg | tr ' ' '/')
    hash_ms=$(taskset -c "$first_core" "$hash_bin" --one-hash | sed -n 's/^one verification \([0-9.]*\) ms$/\1/p')
    out=$(taskset -c "$load_cores" timeout $((duration + 15)) wrk -t2 -c$((per_core * cores)) -d"${duration}s" \
        --timeout 10s -s "$work/login.lua" "$url")
    total=$(awk '/requests in/ {print $1}' <<<"$out")
    seconds=$(awk '/requests in/ {sub(/s,$/, "", $4); print $4}' <<<"$out")
    failed=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
    rate=$(awk -v t="$total" -v f="${failed:-0}" -v s="$seconds" 'BEGIN { printf "%.1f", (t - f) / s }')
    ratio=$(awk -v r="$rate" -v c="$cores" -v h="$hash_ms" 'BEGIN { printf "%.2f", r / (c / (h / 1000)) }')
    burst=$(taskset -c "$load_cores" python3 "$here/sign_in_burst.py" "$port" $((4 * (line + slots))) "$accounts")
    refused=$(sed -n 's/.*refused=\([0-9]*\).*/\1/p' <<<"$burst")
    p99=$(sed -n 's/.*p99_ms=\([0-9.]*\).*/\1/p' <<<"$burst")
    bound=$(awk -v l="$line" -v s="$slots" -v h="$hash_ms" 'BEGIN { printf "%.0f", 2 * l / s * h }')
    over=$(awk -v p="$p99" -v b="$bound" 'BEGIN { printf "%.2f", p / b }')
    printf "$row" "$round" "$load" "$hash_ms" "$rate" "$ratio" "$refused/$((4 * (line + slots)))" "$p99" "$bound" "$over"
    hashes+=("$hash_ms") rates+=("$rate") ratios+=("$ratio") p99s+=("$p99") bursts+=("$over")
done
printf "$row" median "" "$(median "${hashes[@]}")" "$(median "${rates[@]}")" "$(median "${ratios[@]}")" "" \
    "$(median "${p99s[@]}")" "" "$(median "${bursts[@]}")"
if grep -qF 'correct horse' "$work/server.err" "$work/server.out"; then
    echo "the service's log shows a password" >&2
    exit 1
fi
echo "load average after the rounds: $(cut -d' ' -f1-3 /proc/loadavg);" \
     "the service's memory in huge pages: $(awk '/^AnonHugePages/ {print $2 " kB"}' "/proc/$server_pid/smaps_rollup")"
