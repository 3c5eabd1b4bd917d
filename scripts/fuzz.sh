#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ (preset "fuzz": clang-16 with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for a given
# time, from its seed corpus fuzz/corpus/<harness>/.
#   scripts/fuzz.sh                    every harness, 60 s each
#   scripts/fuzz.sh 600                every harness, 600 s each
#   scripts/fuzz.sh 300 fuzz_box_decoder fuzz_csv_import
# Harnesses run FUZZ_JOBS at a time (default 2). The corpus grown by a run is
# kept in build/fuzz/corpus/<harness>/ (the next run starts from it too); a
# finding is written to build/fuzz/findings/<harness>/ and makes the script
# fail. Reproduce one with build/fuzz/fuzz/<harness> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh fuzz
source scripts/env.sh

seconds="${1:-60}"
shift || true
all=(fuzz_box_decoder fuzz_client_answers fuzz_service_request fuzz_service_json fuzz_csv_import)
harnesses=("$@")
((${#harnesses[@]})) || harnesses=("${all[@]}")
jobs="${FUZZ_JOBS:-2}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${harnesses[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
symbolizer="$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)"
[[ -n "$symbolizer" ]] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

run_one() {
    local name="$1"
    local corpus="build/fuzz/corpus/$name" findings="build/fuzz/findings/$name" log="build/fuzz/logs/$name.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    local started=$SECONDS status=0
    "build/fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$name" \
        >"$log" 2>&1 || status=$?
    local runs
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    local found
    found="$(find "$findings" -type f | wc -l)"
    printf '%-22s %5d s  %10s runs  corpus %5d  findings %d  (exit %d, log %s)\n' "$name" $((SECONDS - started)) \
        "${runs:-?}" "$(find "$corpus" -type f | wc -l)" "$found" "$status" "$log"
    [[ "$status" -eq 0 && "$found" -eq 0 ]]
}

failed=0
pids=()
for name in "${harnesses[@]}"; do
    run_one "$name" &
    pids+=($!)
    if ((${#pids[@]} >= jobs)); then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
exit "$failed"
