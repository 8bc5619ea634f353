#!/usr/bin/env bash
# Configures and builds one build tree: build.sh <directory> [plain|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

directory=${1:-build}
flavour=${2:-plain}
options=(-DTAV_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ "$flavour" = sanitize ] && options+=(-DTAV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)

cmake -S . -B "$directory" -G Ninja "${options[@]}" >/dev/null
cmake --build "$directory" --parallel "$(nproc)"
