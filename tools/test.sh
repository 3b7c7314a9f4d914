#!/usr/bin/env bash
# Builds the game and runs every test: the format check; the release (g++), clang and sanitize
# (AddressSanitizer and UndefinedBehaviorSanitizer, which stop the run at the first report)
# presets, each configured, built and tested; clang-tidy; the scripted games once more under
# valgrind's memcheck; the Debian packages and the RPMs, and the source packages built twice,
# which must give the same bytes; the web page, built with Emscripten, in
# headless Chromium; the Windows game, cross-built with MinGW-w64 and tested under Wine; the same
# galaxies played on every build; the scripted games and the fuzz corpus played on the page (in
# node, Chromium, Firefox and WebKit) and under Wine, each compared with the console game; and a minute of fuzzing whole games, which
# fails on any crash, hang, sanitizer report or broken map.
# With --quick, only the release preset is built and tested, which takes seconds.
# JOBS (default: every core) is how many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "" | --quick) ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

if [ "${1:-}" = "--quick" ]; then
  bash tools/dependencies.sh quick
else
  bash tools/dependencies.sh test
fi

export CMAKE_BUILD_PARALLEL_LEVEL=${JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL

step() { echo "=== $* (at ${SECONDS} s)"; }

if [ "${1:-}" = "--quick" ]; then
  step "release"
  cmake --workflow --preset release
  step "all passed"
  exit 0
fi

step "clang-format"
# From a source archive, with no repository, every source but what builds leave.
if [ -e .git ]; then
  git ls-files -z '*.cpp' '*.h'
else
  find . \( -path ./build -o -path ./web/node_modules \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror

for preset in release clang sanitize; do
  step "$preset"
  cmake --workflow --preset "$preset"
done

step "clang-tidy"
game_sources="^$(pwd)/(io|game|galaxy|ship|navigation|sensors|weapons)/[^/]+\.cpp\$"
run-clang-tidy -p build/clang -quiet -j "$CMAKE_BUILD_PARALLEL_LEVEL" "$game_sources" \
  >build/clang/tidy.log 2>&1 || { grep -E -A3 'warning:|error:' build/clang/tidy.log; exit 1; }
clang-tidy --quiet fuzz/GameFuzzer.cpp -- -std=c++17 -I.

step "valgrind memcheck over the scripted games"
VOIDFARER_GAME_WRAPPER="valgrind -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all" \
  ctest --preset release -R '^e2e\.'

# Where CI runs as root, the package is also installed, played and removed again. Its build's own
# tests are the release preset's, run above.
step "Debian package"
deb=$(DEB_BUILD_OPTIONS=nocheck bash tools/package.sh deb)
python3 tests/release/check_package.py "$deb"

# As root, the RPM is also installed into a scratch root and played there. Its build's own tests
# are the release preset's too.
step "RPM"
rpm=$(DEB_BUILD_OPTIONS=nocheck bash tools/package.sh rpm)
python3 tests/release/check_rpm.py "$rpm"

bash tools/release.sh --check-reproducible --quick

step "the web page in headless Chromium"
bash tools/web.sh --build-only -DVOIDFARER_WERROR=ON \
  -DVOIDFARER_NATIVE_GAME="$(pwd)/build/release/voidfarer"
ctest --preset web

# Its scripted games are compared with the release preset's Linux game. clang-tidy reads its own
# sources with the cross compiler's C++ and Windows headers, not with the C++ ones of this system.
step "the Windows game, cross-built, under Wine"
cmake --workflow --preset windows
mapfile -t windows_headers < <(echo | x86_64-w64-mingw32-g++-posix -xc++ -E -v - 2>&1 |
  sed -n '/^#include <...>/,/^End/s/^ \(\/.*\(c++.*\|mingw32\/include\)\)$/-extra-arg=-isystem\1/p')
run-clang-tidy -p build/windows -quiet -j "$CMAKE_BUILD_PARALLEL_LEVEL" \
  -extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-nostdinc++ "${windows_headers[@]}" \
  "^$(pwd)/io/(Handle|[^/]*Windows)[^/]*\.cpp\$" >build/windows/tidy.log 2>&1 ||
  { grep -E -A3 'warning:|error:' build/windows/tidy.log; exit 1; }

step "the same galaxy on every build"
python3 tests/release/check_same_galaxy.py --linux build/release/voidfarer --deb "$deb" \
  --rpm "$rpm" --windows build/windows/voidfarer-wine --web build/web/voidfarer-page

step "the same inputs on every front end"
python3 tests/release/check_front_ends.py --linux build/release/voidfarer --site build/web/site \
  --windows build/windows/voidfarer-wine fuzz/corpus

step "fuzzing whole games for 60 s"
bash fuzz/run.sh 60
step "all passed"
