#!/usr/bin/env bash
# Builds the game and runs every test: the format and clang-tidy checks; the tests built with g++
# and with clang++; the scripted games once more under valgrind's memcheck; the web page, built
# with Emscripten, in headless Chromium; the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, which stop the run at the first report; and a minute of fuzzing
# whole games, which fails on any crash, hang, sanitizer report or broken map.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh

jobs=$(nproc)
# faketime preloads itself ahead of the sanitizer runtime in the end-to-end games.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

step() { echo "=== $* (at ${SECONDS} s)"; }

build_and_test() {
  local dir=$1
  shift
  step "$dir"
  cmake -S . -B "$dir" -DVOIDFARER_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

step "clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

build_and_test build/release -DCMAKE_CXX_COMPILER=g++
build_and_test build/clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

step "clang-tidy"
game_sources="^$(pwd)/(game|galaxy|ship|navigation|sensors|weapons)/[^/]+\.cpp\$"
run-clang-tidy -p build/clang -quiet -j "$jobs" "$game_sources" >build/clang/tidy.log 2>&1 ||
  { grep -E -A3 'warning:|error:' build/clang/tidy.log; exit 1; }
clang-tidy --quiet fuzz/GameFuzzer.cpp -- -std=c++17 -I.

step "valgrind memcheck over the scripted games"
VOIDFARER_GAME_WRAPPER="valgrind -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all" \
  ctest --test-dir build/release -j "$jobs" --output-on-failure -R '^e2e\.'

# Where CI runs as root, the package is also installed, played and removed again.
step "Debian package"
python3 tests/release/check_package.py --source . "$(bash tools/package.sh)"

step "the web page in headless Chromium"
bash tools/web.sh --build-only -DVOIDFARER_WERROR=ON \
  -DVOIDFARER_NATIVE_GAME="$(pwd)/build/release/voidfarer"
ctest --test-dir build/web -j "$jobs" --output-on-failure

build_and_test build/sanitize -DCMAKE_CXX_COMPILER=g++ -DVOIDFARER_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

step "fuzzing whole games for 60 s"
BUILD_DIR=build/fuzz bash fuzz/run.sh 60
step "all passed"
