#!/usr/bin/env bash
# Builds the game and runs every test: once as released, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, which stop the run at the first report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh

jobs=$(nproc)
# faketime preloads itself ahead of the sanitizer runtime in the end-to-end games.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

build_and_test() {
  local dir=$1
  shift
  echo "=== $dir"
  cmake -S . -B "$dir" -DVOIDFARER_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

build_and_test build/release
build_and_test build/sanitize -DVOIDFARER_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
