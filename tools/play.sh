#!/usr/bin/env bash
# Builds the game and starts it from the folder that holds its instructions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target voidfarer >/dev/null
exec build/release/voidfarer
