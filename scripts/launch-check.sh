#!/usr/bin/env bash
# Starts the application many times in a row under Xvfb (started with -noreset),
# each time with a fresh profile, until its first frame, and reports every
# launch that did not end cleanly: a non-zero status, a signal (abort, crash), a
# core dump, no first frame, or a hang.
#   scripts/launch-check.sh [program] [launches]     (defaults: build/dev/src/quintara, 300)
# Exits 0 when every launch was clean.
set -uo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/dev/src/quintara}"
launches="${2:-300}"
limit=30

command -v Xvfb >/dev/null || { echo "launch-check: Xvfb not found (Debian package xvfb)" >&2; exit 2; }
[[ -x "$program" ]] || { echo "launch-check: $program is not a program; build it first" >&2; exit 2; }

work="$(mktemp -d)"
# Xvfb tells its display number once it accepts clients.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1400x900x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
display=""
read -r -t 10 display <&3 || true
exec 3<&-
[[ -n "$display" ]] || { echo "launch-check: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }

# A core dump would land in the working folder of the launch.
ulimit -c unlimited 2>/dev/null || true
abnormal=0
for ((i = 1; i <= launches; i++)); do
    profile="$work/launch-$i"
    mkdir -p "$profile/runtime"
    chmod 700 "$profile/runtime"
    (
        cd "$profile" &&
            exec env DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$profile/runtime" \
                timeout --signal=KILL "$limit" "$OLDPWD/$program" --quit-after-first-frame \
                --documents-dir "$profile/Documents" --data-dir "$profile/AppData" \
                --backend http://127.0.0.1:9 --geo http://127.0.0.1:9
    ) >"$profile/out" 2>"$profile/err"
    status=$?
    problem=""
    if ((status == 137)); then
        problem="no exit within ${limit} s"
    elif ((status > 128)); then
        problem="ended by signal $((status - 128))"
    elif ((status != 0)); then
        problem="exit status $status"
    elif ! grep -q '^first frame' "$profile/out"; then
        problem="no first frame"
    fi
    if compgen -G "$profile/core*" >/dev/null; then
        problem="${problem:+$problem, }core dump"
    fi
    if [[ -n "$problem" ]]; then
        abnormal=$((abnormal + 1))
        echo "launch $i: $problem"
        tail -n 5 "$profile/err" | sed 's/^/    /'
    fi
    rm -rf "$profile"
done
echo "launch-check: $launches launches on Xvfb :$display, $abnormal abnormal"
((abnormal == 0))
