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

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local target=$1
  local corpus=$build/fuzz/corpus/$target findings=$build/fuzz/findings/$target
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  # Leaks are looked for when the run ends, not after every input (a long run
  # would otherwise spend its time scanning the state that inputs leave).
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=8192 \
    -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/fuzz/seeds/$target" \
    >"$build/fuzz/$target.log" 2>&1
  local status=$?
  local runs speed
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz/$target.log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/fuzz/$target.log")
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
    echo "FINDING  $target (exit $status): $build/fuzz/$target.log, inputs in $findings"
    tail -n 40 "$build/fuzz/$target.log"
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
