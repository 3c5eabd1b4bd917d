#!/usr/bin/env bash
# The start-up comparison of bench/startup (first frame and peak memory of the
# program against a bare Qt window built the same way) with the Windows build,
# run under Wine on a private Xvfb. Wine's loader and X11 driver are part of
# both figures: the ratios describe this machine under Wine, not Windows.
#   scripts/windows/startup.sh [launches]     (default 20, the least the comparison takes)
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
for program in quintara bare_window; do
    [[ -f "build/windows/bin/$program.exe" ]] || { echo "startup: build/windows/bin/$program.exe missing (scripts/windows/build.sh)" >&2; exit 1; }
done
work="$root/build/windows/startup"
rm -rf "$work"
mkdir -p "$work"
source scripts/windows/wine-env.sh
trap wine_stop EXIT
wine_start "$work"
g++ -std=c++20 -O2 bench/startup/bench_startup.cpp -DSTARTUP_APP='""' -DSTARTUP_BARE='""' \
    -lbenchmark -lpthread -o "$work/bench_startup"
for program in quintara bare_window; do
    cat >"$work/$program.sh" <<WRAPPER
#!/bin/sh
export WINEPREFIX="$WINEPREFIX" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
exec "$WINE" "$root/build/windows/bin/$program.exe" "\$@"
WRAPPER
    chmod +x "$work/$program.sh"
done
QUINTARA_STARTUP_APP="$work/quintara.sh" QUINTARA_STARTUP_BARE="$work/bare_window.sh" \
    STARTUP_LAUNCHES="${1:-20}" timeout 1800 "$work/bench_startup"
