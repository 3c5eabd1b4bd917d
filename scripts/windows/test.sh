#!/usr/bin/env bash
# Runs the Windows build's test suite under Wine, in a fresh Wine prefix inside
# the build folder, and prints ctest's totals. Every program has a time-out
# (ctest's), and every Wine process of the prefix is ended at the close.
#   scripts/windows/test.sh              all tests
#   scripts/windows/test.sh -R tst_box   only the tests whose name matches
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/windows
if [[ ! -f "$build/CTestTestfile.cmake" ]]; then
    echo "windows tests: no Windows build: run scripts/windows/build.sh" >&2
    exit 1
fi
source scripts/windows/wine-env.sh
trap wine_stop EXIT
started=$SECONDS
wine_start "$PWD/$build"
# One server for the whole run, its first program already through: programs
# started at once on a fresh server otherwise stay until the last one ends.
"$WINESERVER" -p
timeout 60 "$WINE" cmd /c exit >/dev/null 2>&1 || true
echo "windows tests: Wine prefix ready after $((SECONDS - started)) s"
jobs="${QUINTARA_WINDOWS_TEST_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" "$@"
echo "windows tests: done in $((SECONDS - started)) s"
