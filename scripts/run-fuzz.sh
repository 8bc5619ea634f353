#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz
# and runs each for SECONDS (default 20), starting from the seeds under
# tests/fuzz/seeds; fails on any finding. TAV_FUZZ_JOBS targets run at a time.
#   scripts/run-fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=build-fuzz
jobs=${TAV_FUZZ_JOBS:-$(nproc)}

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAV_FUZZ=ON -DTAV_BUILD_TESTS=OFF >/dev/null
targets=(project_file cpu_section chip_settings port_settings ether_settings
         description_file chip_file number_texts script_functions)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# While searching, AddressSanitizer keeps two frames of the stack of each
# allocation and release (collecting the whole stack of every allocation
# took a third of the time of a run); a finding is run again with whole
# stacks.
search_asan=detect_leaks=1:strict_string_checks=1:malloc_context_size=2
report_asan=detect_leaks=1:strict_string_checks=1
limits=(-timeout=10 -rss_limit_mb=4096 -max_len=8192)

# The report of a finding: each input it kept run again, or, when it kept
# none (a leak seen as the run ended), every input of the corpus with leaks
# looked for after each.
report_finding() {
  local target=$1 corpus=$2 findings=$3 report=$4
  local inputs=("$findings"/*)
  if [ -e "${inputs[0]}" ]; then
    ASAN_OPTIONS=$report_asan "$build/fuzz/${target}_fuzzer" "${limits[@]}" "${inputs[@]}" >"$report" 2>&1 || true
  else
    ASAN_OPTIONS=$report_asan "$build/fuzz/${target}_fuzzer" "${limits[@]}" -runs=0 -detect_leaks=1 \
      -artifact_prefix="$findings/" "$corpus" "tests/fuzz/seeds/$target" >"$report" 2>&1 || true
  fi
  tail -n 60 "$report"
}

run_target() {
  local target=$1
  local corpus=$build/fuzz/corpus/$target findings=$build/fuzz/findings/$target log=$build/fuzz/$target.log
  local status=0
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  # Leaks are looked for when the run ends, not after every input (a long run
  # would otherwise spend its time scanning the state that inputs leave).
  ASAN_OPTIONS=$search_asan "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" "${limits[@]}" \
    -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/fuzz/seeds/$target" \
    >"$log" 2>&1 || status=$?
  local runs speed
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    echo "FINDING  $target (exit $status): $log, inputs in $findings, report in $log.report"
    tail -n 20 "$log"
    echo "--- run again with whole stacks:"
    report_finding "$target" "$corpus" "$findings" "$log.report"
    return 1
  fi
  echo "clean    $target: ${runs:-?} runs, ${speed:-?} runs/s"
}

status=0
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
