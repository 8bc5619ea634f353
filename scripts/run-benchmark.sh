#!/usr/bin/env bash
# Builds and runs the benchmarks of the project operations on the example
# projects; each is printed as a ratio to its baseline of the same run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh build plain
build/tests/benchmark/module_benchmark "$@"
