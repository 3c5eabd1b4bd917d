#!/usr/bin/env bash
# How quiet the program is at rest: opens each page of the shell on a private
# Xvfb (1280x800, offline, signed in, a fresh key on the generate page), leaves
# it alone for a while, then measures for SECONDS the CPU the process used and
# how often its threads woke (voluntary context switches: all threads, and the
# interface thread alone), and prints one row per page.
#
#   bench/idle/idle_pages.sh [PROGRAM] [SECONDS]
#   IDLE_PAGES="home generate" bench/idle/idle_pages.sh   (only those pages)
#
# PROGRAM defaults to the bench build's quintara; SECONDS to 60. The profile is
# made by idle_profile, built beside this script in the bench preset.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="${1:-$root/build/bench/src/quintara}"
seconds="${2:-60}"
settle="${IDLE_SETTLE:-5}"
profile_tool="${IDLE_PROFILE_TOOL:-$root/build/bench/bench/idle/idle_profile}"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
[ -x "$profile_tool" ] || { echo "no idle_profile at $profile_tool (bench preset)" >&2; exit 2; }

work="$(mktemp -d)"
display=""
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || { echo "no free display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

export QUINTARA_NO_KEYRING=1 DISPLAY="$display" LC_ALL=C.UTF-8
"$profile_tool" "$work/data" "$work/docs"
# Nothing listens on port 1: the program runs offline, as on a train.
"$program" --backend http://127.0.0.1:1 --geo http://127.0.0.1:1 --data-dir "$work/data" \
    --documents-dir "$work/docs" >"$work/app.log" 2>&1 &
app_pid=$!
sleep 6 # the splash holds for two seconds after the session check

ticks="$(getconf CLK_TCK)"
# CPU ticks (user + system) of the whole process.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
# Voluntary context switches of each thread ("tid count"): each is one sleep,
# ended by one wake-up (preemptions are not counted). Threads that end while
# measuring take theirs with them.
switches() {
    for status in /proc/"$app_pid"/task/*/status; do
        awk -v tid="$(basename "$(dirname "$status")")" \
            '/^voluntary_ctxt_switches/ { sum += $2 } END { print tid, sum }' "$status" 2>/dev/null
    done
}
# Switches between two samples: all threads, and the interface thread alone.
delta() {
    awk -v main="$app_pid" 'NR == FNR { before[$1] = $2; next }
        { d = $2 - before[$1]; all += d; if ($1 == main) ui = d }
        END { print all + 0, ui + 0 }' "$1" "$2"
}

# Sidebar rows of the 1280-wide layout (the window sits at the top left).
pages=("home 142" "generate 188" "history 234" "my_keys 280" "stats 326" "m1lhao 372" "ai_lab 421"
    "transparency 467" "account 516" "settings 562")
printf '%-14s %8s %14s %16s\n' "page" "CPU %" "wake-ups/s" "interface/s"
for entry in "${pages[@]}"; do
    name="${entry% *}"
    y="${entry#* }"
    # IDLE_PAGES="home generate" measures only those.
    if [ -n "${IDLE_PAGES:-}" ] && [[ " $IDLE_PAGES " != *" $name "* ]]; then
        continue
    fi
    xdotool mousemove 110 "$y" click 1
    # The pointer leaves the window so that no hover state changes.
    xdotool mousemove 1270 790
    sleep "$settle"
    kill -0 "$app_pid" 2>/dev/null || { echo "the program ended; its log:" >&2; cat "$work/app.log" >&2; exit 1; }
    c0=$(cpu_ticks)
    switches >"$work/before"
    sleep "$seconds"
    c1=$(cpu_ticks)
    switches >"$work/after"
    read -r all ui < <(delta "$work/before" "$work/after")
    awk -v n="$name" -v c=$((c1 - c0)) -v s="$all" -v u="$ui" -v t="$seconds" -v hz="$ticks" \
        'BEGIN { printf "%-14s %8.2f %14.1f %16.1f\n", n, 100 * c / hz / t, s / t, u / t }'
done
