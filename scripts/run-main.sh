#!/usr/bin/env bash
# Sets up, builds and runs the main job on the example tool tree: the host
# opens each example project, validates it and generates its sources into
# build/generated/<board>.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh build plain

status=0
for board in EK-TM4C123GXL EK-TM4C1294XL; do
  project=build/tool/plugins/cpu/lm4f/projects/$board.tvq
  output=build/generated/$board
  rm -rf "$output"
  echo "== $board: validate"
  build/bin/tavhost --root build/tool validate "$project" || status=1
  echo "== $board: generate into $output"
  build/bin/tavhost --root build/tool generate "$project" "$output" || status=1
done
exit $status
