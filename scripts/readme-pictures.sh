#!/usr/bin/env bash
# Remakes the README's pictures docs/home.png, docs/generate.png,
# docs/history.png and docs/statistics.png: starts the stand-in service on a
# free loopback port with a fresh data folder, renders every screen with
# `quintara --snapshot` against it (English, 1280 wide, a fresh profile), and
# copies the shell's pages.
#   scripts/readme-pictures.sh            (optimised build, preset "release")
#   QUINTARA_PICTURES_PRESET=ci scripts/readme-pictures.sh   (an existing build)
#
# A page appears in the snapshots as "shell_<page id>" once it is in the
# application's page table (AppScreens::application() in src/screens/app_screens.cpp). A page that
# is not there yet is reported and its picture left as it is: rerun the script
# when it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/env.sh

preset="${QUINTARA_PICTURES_PRESET:-release}"
build="build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build "$build" --target quintara quintara-server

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
[[ -n "$port" ]] || { echo "readme-pictures: the service did not start; its log:" >&2; cat "$log" >&2; exit 1; }
backend="http://127.0.0.1:$port"

# Only the shell's pages are needed.
QT_QPA_PLATFORM=offscreen QUINTARA_NO_KEYRING=1 XDG_RUNTIME_DIR="$work" QUINTARA_SNAPSHOT_ONLY=shell_ \
    "./$build/src/quintara" --snapshot "$work/shots" --backend "$backend" --geo "$backend" \
    >"$work/snapshot.log" 2>&1 ||
    { echo "readme-pictures: the snapshot run failed; its log:" >&2; cat "$work/snapshot.log" >&2; exit 1; }

mkdir -p docs
missing=()
# README picture: page id in the page table.
for picture in home:home generate:generate history:history statistics:stats; do
    name="${picture%%:*}"
    page="${picture#*:}"
    shot="$work/shots/shell_${page}_en_1280.png"
    if [[ -f "$shot" ]]; then
        cp "$shot" "docs/$name.png"
        echo "readme-pictures: docs/$name.png"
    else
        missing+=("$name (page \"$page\")")
    fi
done
# The README shows the pictures there are, two to a row.
block="$work/pictures.md"
{
    echo "<!-- pictures: written by scripts/readme-pictures.sh -->"
    shown=()
    for name in home generate history statistics; do
        [[ -f "docs/$name.png" ]] && shown+=("$name")
    done
    title() { echo "${1^}"; }
    if ((${#shown[@]} == 1)); then
        echo "![$(title "${shown[0]}")](docs/${shown[0]}.png)"
    else
        for ((i = 0; i < ${#shown[@]}; i += 2)); do
            left="${shown[i]}"
            right="${shown[i + 1]:-}"
            if ((i == 0)); then
                echo "| $(title "$left") | ${right:+$(title "$right")} |"
                echo "|---|---|"
            else
                echo "| **$(title "$left")** | ${right:+**$(title "$right")**} |"
            fi
            echo "| ![$(title "$left")](docs/$left.png) | ${right:+![$(title "$right")](docs/$right.png)} |"
        done
    fi
    echo "<!-- /pictures -->"
} >"$block"
awk -v block="$block" '
    /^<!-- pictures:/ { while ((getline line < block) > 0) print line; skipping = 1; next }
    /^<!-- \/pictures -->/ { skipping = 0; next }
    !skipping { print }
' README.md >"$work/README.md"
cp "$work/README.md" README.md

if ((${#missing[@]})); then
    echo "readme-pictures: not in the application yet, pictures left as they are: ${missing[*]}"
    echo "readme-pictures: rerun this script once these pages are in the page table"
fi
