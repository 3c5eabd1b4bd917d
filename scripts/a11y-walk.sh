#!/usr/bin/env bash
# Walks every screen and dialog through the accessibility bus (AT-SPI) as a
# screen reader sees them, and reports unnamed actionable objects, dialogs
# without the dialog role and whether the home page's key reads as one phrase.
#   scripts/a11y-walk.sh                 (build preset "ci", Portuguese)
#   QUINTARA_WALK_LANGUAGE=en scripts/a11y-walk.sh
#   QUINTARA_SNAPSHOT_ONLY=word scripts/a11y-walk.sh   (only the entries whose name has it)
# Needs Debian's xvfb, dbus, at-spi2-core and python3-pyatspi (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for package in xvfb dbus at-spi2-core python3-pyatspi; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
fi
source scripts/env.sh

preset="${QUINTARA_WALK_PRESET:-ci}"
build="build/$preset"
cmake --build "$build" --target quintara quintara-server >/dev/null

work="$(mktemp -d)"
server_pid=""
cleanup() {
    [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

log="$work/server.log"
"./$build/server/quintara-server" --port 0 --data-dir "$work/service" --mail-outbox "$work/outbox" >"$log" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 1 300); do
    port="$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\).*|\1|p' "$log" | head -n 1)"
    [[ -n "$port" ]] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
done
[[ -n "$port" ]] || { echo "a11y-walk: the service did not start; its log:" >&2; cat "$log" >&2; exit 1; }
backend="http://127.0.0.1:$port"

export QUINTARA_SNAPSHOT_STEP="${QUINTARA_WALK_LANGUAGE:-pt}"
export QUINTARA_NO_KEYRING=1 XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1
# A display and a session bus of its own; the accessibility bus starts on demand.
xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- \
    /usr/bin/python3 scripts/a11y_walk.py "./$build/src/quintara" --snapshot "$work/shots" \
    --backend "$backend" --geo "$backend" --documents-dir "$work/Documents" --data-dir "$work/AppData"
