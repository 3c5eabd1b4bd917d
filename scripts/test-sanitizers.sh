#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset "asan", build/asan) and runs the whole test suite under them. Any
# finding stops the program that made it, so its test fails; leaks are
# reported when a program ends. Leaks inside system libraries that the project
# cannot mend would be listed in tests/sanitizers/lsan.supp (none is today).
#   scripts/test-sanitizers.sh                 all tests
#   scripts/test-sanitizers.sh -R tst_box      only the tests whose name matches
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
source scripts/env.sh

started=$(date +%s)
cmake --preset asan >/dev/null
cmake --build --preset asan
built=$(date +%s)

supp="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:strict_init_order=1:check_initialization_order=1:halt_on_error=1:abort_on_error=0:print_summary=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
status=0
ctest --preset asan "$@" || status=$?
ended=$(date +%s)
echo "test-sanitizers: build $((built - started)) s, tests $((ended - built)) s"
exit "$status"
