#!/usr/bin/env bash
# Fuzzes the whole standard input of a game for SECONDS (default 60), starting from the committed
# seed corpus fuzz/corpus/. Builds the fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in BUILD_DIR (default build/fuzz). Fails on any crash, hang,
# sanitizer report or broken sector map; the input that did it is left in BUILD_DIR/findings/ and
# replays with `BUILD_DIR/fuzz/voidfarer_fuzz FILE`. Further libFuzzer options may follow SECONDS
# (e.g. -fork=8).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${BUILD_DIR:-build/fuzz}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOIDFARER_FUZZ=ON -DVOIDFARER_TESTS=OFF -DVOIDFARER_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target voidfarer_fuzz >/dev/null

# New inputs gather in the build tree; the committed seeds stay as they are.
mkdir -p "$build/corpus" "$build/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/fuzz/voidfarer_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=60 \
  -dict=fuzz/voidfarer.dict -print_final_stats=1 -artifact_prefix="$build/findings/" "$@" \
  "$build/corpus" fuzz/corpus
