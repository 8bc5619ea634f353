#!/usr/bin/env bash
# Builds and runs the benchmarks of the project operations on the example
# projects, each against its baseline in the same run (median of alternating
# pairs), and the scaling benchmark on the synthetic chip; the summary at the
# end prints one line per board and operation.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh build plain
build/tests/benchmark/module_benchmark "$@"
