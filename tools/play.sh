#!/usr/bin/env bash
# Builds the game, optimised, and starts it from the folder that holds its instructions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh play >&2
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/play -j "$(getconf _NPROCESSORS_ONLN)" --target voidfarer >/dev/null
exec build/play/voidfarer
