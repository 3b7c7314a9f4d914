#!/usr/bin/env bash
# Fuzzes whole games for SECONDS (default 60), starting from the committed corpus (fuzz/corpus/)
# and one seed for each scripted game (tests/e2e/*.play): its galaxy's clock, then what its
# player types. Builds the fuzz preset (clang, AddressSanitizer, UndefinedBehaviorSanitizer,
# asserts on, the sector map checked after every command) in BUILD_DIR (default build/fuzz).
# Fails on any crash, hang, sanitizer report or broken sector map; the input that did it is left
# in BUILD_DIR/findings/ and replays with `BUILD_DIR/fuzz/voidfarer_fuzz FILE`. Further libFuzzer
# options may follow SECONDS: -jobs=4 runs four fuzzers side by side; -fork=4 plays the inputs in
# four child processes, restarted after each finding, for a fault that needs isolating (add
# -ignore_crashes=1 to go on past it).
# The corpus is renewed from a long run by merging it into an empty folder, which keeps only the
# inputs that add coverage, and putting that folder in its place:
#   BUILD_DIR/fuzz/voidfarer_fuzz -merge=1 -use_value_profile=1 -max_len=8192 NEW \
#     fuzz/corpus BUILD_DIR/corpus BUILD_DIR/seeds
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${BUILD_DIR:-build/fuzz}
max_len=8192

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target voidfarer_fuzz >/dev/null

# New inputs gather in BUILD_DIR/corpus, the first folder named, which alone libFuzzer writes to;
# the seeds are written afresh from the scripts each time.
rm -rf "$build/seeds"
python3 fuzz/seeds.py "$build/seeds" "$max_len" tests/e2e/*.play
mkdir -p "$build/corpus" "$build/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/fuzz/voidfarer_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=60 \
  -dict=fuzz/voidfarer.dict -print_final_stats=1 -artifact_prefix="$build/findings/" "$@" \
  "$build/corpus" "$build/seeds" fuzz/corpus
