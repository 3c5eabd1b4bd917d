#!/usr/bin/env bash
# Runs the committed .clang-tidy over the service's sources (server/src) with
# the compile database of a configured build; any finding fails. By default
# only the sources changed since the last shared commit (the merge base with
# origin/main, or the previous commit when that is this one) and those not
# committed yet, a changed header counting for its source; --all for every one.
#   scripts/check-tidy.sh [--all] [BUILD_DIR]      BUILD_DIR: default build/ci
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
if [[ "${1:-}" == "--all" ]]; then
    all=1
    shift
fi
build="${1:-build/ci}"
started=$SECONDS

files=()
if ((all)); then
    mapfile -t files < <(git ls-files 'server/src/*.cpp')
else
    base=HEAD
    if git rev-parse -q --verify origin/main >/dev/null; then
        base=$(git merge-base HEAD origin/main)
    fi
    if [[ "$(git rev-parse "$base")" == "$(git rev-parse HEAD)" ]] && git rev-parse -q --verify HEAD~1 >/dev/null; then
        base=HEAD~1
    fi
    mapfile -t files < <({
        git diff --name-only "$base" -- 'server/src/*.cpp' 'server/src/*.h'
        git ls-files --others --exclude-standard 'server/src/*.cpp' 'server/src/*.h'
    } | sed 's/\.h$/.cpp/' | sort -u | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
fi
if ((${#files[@]} == 0)); then
    echo "check-tidy: no source of server/src changed"
    exit 0
fi

pattern="^$PWD/($(printf '%s\n' "${files[@]}" | sed 's/[.]/[.]/g' | paste -sd '|'))\$"
log="$build/clang-tidy.log"
status=0
run-clang-tidy-16 -p "$build" -clang-tidy-binary clang-tidy-16 -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -quiet \
    -header-filter="$PWD/server/src/.*" "$pattern" >"$log" 2>&1 || status=$?
findings=$(grep -c ': \(warning\|error\): ' "$log" || true)
if [[ "$status" -ne 0 || "$findings" -ne 0 ]]; then
    grep -A3 ': \(warning\|error\): ' "$log" || tail -n 20 "$log"
    echo "check-tidy: $findings findings in ${#files[@]} sources of server/src (log $log)"
    exit 1
fi
echo "check-tidy: ${#files[@]} sources of server/src, no finding ($((SECONDS - started)) s)"
