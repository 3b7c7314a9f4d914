#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the machine lacks for one purpose:
#   dependencies.sh play      building and playing the game
#   dependencies.sh package   that, and building the Debian package
#   dependencies.sh test      all of that, and every test (the default)
# Elsewhere it names the packages to install by hand and leaves the machine alone.
set -euo pipefail
purpose=${1:-test}

# A compiler, CMake, make and Boost's headers build the game; nothing more is needed to play.
play=(g++ cmake make libboost-dev)
# dpkg-shlibdeps and file find the libraries the package depends on.
package=(dpkg-dev file)
# clang with its runtimes builds the fuzz target; clang-tidy, clang-format, valgrind and lintian
# check.
test=(clang libclang-rt-14-dev clang-tidy clang-format valgrind lintian libgtest-dev faketime
  python3 mandoc groff-base)

case "$purpose" in
  play) needed=("${play[@]}") ;;
  package) needed=("${play[@]}" "${package[@]}") ;;
  test) needed=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "usage: $0 [play|package|test]" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Not a Debian system: install a C++17 compiler, CMake, make and Boost's headers" \
    "(the README names the packages)." >&2
  exit 0
fi
missing=()
for name in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
fi
