#!/usr/bin/env bash
# Sets up, builds and runs the main job on the example tool tree.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh build plain
build/bin/tavhost --root build/tool info "$@"
