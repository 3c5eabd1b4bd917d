#!/usr/bin/env bash
# Builds the application and the stand-in service, starts the service on a free
# loopback port with its data folder, starts the application pointed at it, and
# stops the service when the application exits. Extra arguments go to the application.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh

cmake --preset release >/dev/null
cmake --build --preset release --target quintara quintara-server

data_dir="${QUINTARA_SERVER_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/quintara-server}"
outbox="$data_dir/outbox"
mkdir -p "$data_dir" "$outbox"
log="$data_dir/server.log"

./build/release/server/quintara-server --port 0 --data-dir "$data_dir" --mail-outbox "$outbox" >"$log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

port=""
for _ in $(seq 1 300); do
    port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$log" | head -n 1)
    [[ -n "$port" ]] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
done
[[ -n "$port" ]] || { echo "the service did not start; see $log" >&2; exit 1; }

# Wait until /health answers.
for _ in $(seq 1 100); do
    if exec 3<>"/dev/tcp/127.0.0.1/$port" 2>/dev/null; then
        printf 'GET /health HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3
        if head -n 1 <&3 | grep -q ' 200 '; then
            exec 3<&-
            break
        fi
        exec 3<&-
    fi
    sleep 0.1
done

backend="http://127.0.0.1:$port"
echo "Service: $backend (data: $data_dir; sign-in codes are written to $outbox)"
./build/release/src/quintara --backend "$backend" --geo "$backend" "$@"
