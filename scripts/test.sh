#!/usr/bin/env bash
# Builds everything the suite needs and runs the whole test suite.
#   scripts/test.sh                 all tests
#   scripts/test.sh -R tst_date     only the tests whose name matches
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
source scripts/env.sh
bash scripts/check-format.sh

cmake --preset ci >/dev/null
cmake --build --preset ci
bash scripts/check-tidy.sh build/ci
bash scripts/check-win32.sh build/ci/win32
bash scripts/check-packages.sh build/ci
ctest --preset ci "$@"

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
if [[ "${QUINTARA_SKIP_SLOW:-}" == 1 ]]; then
    echo "sanitizers: not run (QUINTARA_SKIP_SLOW=1)"
else
    bash scripts/test-sanitizers.sh "$@"
fi

# The Windows build and its tests under Wine, on machines that have built the
# Windows Qt once (scripts/windows/deps.sh; a fresh machine skips it).
# QUINTARA_SKIP_SLOW=1 leaves out both slow parts (for quick runs while working).
if [[ "${QUINTARA_SKIP_SLOW:-}" == 1 ]]; then
    echo "windows: not run (QUINTARA_SKIP_SLOW=1)"
elif bash scripts/windows/deps.sh --prefix >/dev/null; then
    bash scripts/windows/deps.sh >/dev/null
    bash scripts/windows/build.sh
    bash scripts/windows/test.sh "$@"
    if [[ $# -eq 0 ]]; then
        bash scripts/windows/check-setup.sh "" build/ci/server/quintara-server
    fi
else
    echo "windows: not run (no Windows Qt and QCoro in ~/.cache/quintara-windows; scripts/windows/deps.sh builds them)"
fi
