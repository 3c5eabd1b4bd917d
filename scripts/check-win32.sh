#!/usr/bin/env bash
# Cross-compiles the plain Windows layers (data protection, Windows Hello, the
# box store's files, local time) and their checks with MinGW, and runs the
# checks under wine64 when wine64 is installed.
#   scripts/check-win32.sh <build folder>
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 <build folder>" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
compiler="${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"

if ! command -v "$compiler" >/dev/null; then
    echo "check-win32: $compiler not found (Debian package g++-mingw-w64-x86-64-posix)" >&2
    exit 1
fi

mkdir -p "$out"
exe="$out/dpapi_check.exe"
"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Werror -O2 -static \
    -I "$root/src" \
    "$root/src/platform/data_protection_win32.cpp" \
    "$root/tests/platform/win32/dpapi_check.cpp" \
    -o "$exe" -lcrypt32
echo "check-win32: compiled $exe"

# The plain Windows Hello layer: compiled only, since its check needs a real
# Windows Hello (it prints what the system answers).
hello_exe="$out/hello_check.exe"
"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Werror -O2 -static \
    -I "$root/src" \
    "$root/src/platform/user_verification_win32.cpp" \
    "$root/tests/platform/win32/hello_check.cpp" \
    -o "$hello_exe" -lruntimeobject
echo "check-win32: compiled $hello_exe"

# The box store's Windows file layer (locking, truncation, flushing).
box_exe="$out/box_check.exe"
box_sources=()
for f in "$root"/src/box_store/*.cpp; do
    case "$f" in *_posix.cpp) ;; *) box_sources+=("$f") ;; esac
done
"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Werror -O2 -static \
    -I "$root/src" \
    "${box_sources[@]}" \
    "$root/tests/box_store/win32/box_check.cpp" \
    -o "$box_exe"
echo "check-win32: compiled $box_exe"

# The core's local-time conversion (the rest of the time code is Qt's or plain arithmetic).
time_exe="$out/local_time_check.exe"
"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Werror -O2 -static \
    -I "$root/src" \
    "$root/src/platform/local_time.cpp" \
    "$root/tests/platform/win32/local_time_check.cpp" \
    -o "$time_exe"
echo "check-win32: compiled $time_exe"

if command -v wine64 >/dev/null; then
    # The checks print "ok" or the failures, and their exit codes decide.
    WINEDEBUG=-all wine64 "$exe"
    WINEDEBUG=-all wine64 "$box_exe" "$(winepath -w "$out" 2>/dev/null || echo "$out")"
    WINEDEBUG=-all wine64 "$time_exe"
    echo "check-win32: passed under wine64"
else
    echo "check-win32: wine64 not installed, compiled only (not run)"
fi
