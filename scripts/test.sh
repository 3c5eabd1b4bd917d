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
