#!/usr/bin/env bash
# Checks that no file includes from a layer above its own, then sets up,
# builds and runs every test: in the plain build, then under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/check-layers.sh

TAV_WITH_TEST_TOOLS=1 scripts/setup.sh

scripts/build.sh build plain
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

scripts/build.sh build-sanitize sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

# Every fuzz target for a bounded time; any finding fails the run.
scripts/run-fuzz.sh 20
