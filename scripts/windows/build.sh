#!/usr/bin/env bash
# Cross-builds Quintara Pro for Windows x64 (preset windows: the program, the
# support tool and the tests) and makes the setup program
# build/windows/packages/QuintaraPro-<version>-setup.exe.
# Needs the Windows Qt and QCoro of scripts/windows/deps.sh.
#   scripts/windows/build.sh [--no-setup]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/env.sh

if ! prefix="$(bash scripts/windows/deps.sh --prefix)"; then
    echo "windows build: the Windows Qt and QCoro are not built yet: run scripts/windows/deps.sh" >&2
    exit 1
fi
export QUINTARA_WINDOWS_PREFIX="$prefix"
cmake --preset windows >/dev/null
cmake --build --preset windows
if [[ "${1:-}" != --no-setup ]]; then
    cmake --build --preset windows --target setup
    ls -l build/windows/packages/*-setup.exe
fi
