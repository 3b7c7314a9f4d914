#!/usr/bin/env bash
# The game's instruction counts and peak memory against their floors, on a Release build:
#   bash bench/instructions.sh
# The long game (bench/long_game.txt) is measured against a program that reads the same input
# and writes the game's own transcript of it line by line; start-up (bench/start_up.txt: no
# instructions, the orders acknowledged, then the end of the input at the first prompt) against
# the same for its transcript. Both run under the frozen clock the long game was written for.
# Needs valgrind (callgrind), GNU time and faketime's library, which it installs on Debian. A
# benchmark, not a test: it checks nothing.
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
clock="2026-01-01 00:00:29"

bash "$root/tools/dependencies.sh" bench >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DVOIDFARER_BENCHMARKS=ON -DVOIDFARER_BENCH_CLOCK="$clock" >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target voidfarer long_game_floor start_up_floor >/dev/null

# faketime's library is preloaded directly: its wrapper keeps named semaphores that a reused
# process id can collide with.
frozen_clock=$(find /usr/lib -path '*/faketime/libfaketime.so.1' -print -quit)
if [ -z "$frozen_clock" ]; then
  echo "libfaketime is missing (Debian's faketime)" >&2
  exit 1
fi

# Runs a program of the build on an input under the frozen clock.
frozen() {
  local input=$1
  shift
  TZ=UTC FAKETIME="$clock" LD_PRELOAD="$frozen_clock" "$@" <"$input" >/dev/null
}

instructions() {
  local out
  out=$(mktemp)
  frozen "$2" valgrind --tool=callgrind --callgrind-out-file="$out" "$1" 2>/dev/null
  sed -n 's/^summary: //p' "$out"
  rm -f "$out"
}

# The median of eleven runs: a process's peak varies by a few pages from run to run.
peak_kib() {
  local out
  out=$(mktemp)
  for _ in $(seq 11); do
    frozen "$2" /usr/bin/time -f %M -a -o "$out" "$1"
  done
  sort -n "$out" | sed -n 6p
  rm -f "$out"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

game=$build/voidfarer
long_input=$root/bench/long_game.txt
start_input=$root/bench/start_up.txt
long_game=$(instructions "$game" "$long_input")
long_floor=$(instructions "$build/bench/long_game_floor" "$long_input")
start_game=$(instructions "$game" "$start_input")
start_floor=$(instructions "$build/bench/start_up_floor" "$start_input")
rss_game=$(peak_kib "$game" "$long_input")
rss_floor=$(peak_kib "$build/bench/long_game_floor" "$long_input")

printf '%-24s %12s %12s %6s\n' "" game floor ratio
printf '%-24s %12s %12s %6s\n' "long game, instructions" "$long_game" "$long_floor" \
  "$(ratio "$long_game" "$long_floor")"
printf '%-24s %12s %12s %6s\n' "start-up, instructions" "$start_game" "$start_floor" \
  "$(ratio "$start_game" "$start_floor")"
printf '%-24s %12s %12s %6s\n' "long game, peak KiB" "$rss_game" "$rss_floor" \
  "$(ratio "$rss_game" "$rss_floor")"
