#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the machine lacks for one purpose:
#   dependencies.sh play      building and playing the game
#   dependencies.sh package   that, and building the Debian packages with the tests they run
#   dependencies.sh rpm       that, and building and checking the RPMs
#   dependencies.sh web       that of play, and building and serving the web page
#   dependencies.sh quick     that of play, and the release build's own tests
#   dependencies.sh windows   that of quick, and cross-building and testing the Windows game
#   dependencies.sh test      all of that, and every test (the default)
#   dependencies.sh release   that, and packing a release (tools/release.sh)
#   dependencies.sh bench     that of play, and the benchmarks (bench/instructions.sh, hyperfine)
# Elsewhere it names the packages to install by hand and leaves the machine alone.
set -euo pipefail
purpose=${1:-test}

# A compiler, CMake, make and Boost's headers build the game; nothing more is needed to play.
play=(g++ cmake make libboost-dev)
# dpkg-buildpackage and debhelper build the source package and the packages, rsvg-convert draws
# their icons; file, desktop-file-validate and appstreamcli check them.
package=(dpkg-dev debhelper librsvg2-bin file desktop-file-utils appstream)
# rpmbuild builds the SRPM and the RPMs, elfutils' eu-strip the debuginfo; rpmlint, rpm2cpio and
# cpio check them.
rpm=(rpm elfutils rpmlint cpio)
# Emscripten builds the web page, Python serves it, Node.js and npm bring its tests' driver.
web=(emscripten nodejs python3)
# The unit tests, the scripted games under a frozen clock and the checks of the manual page.
quick=(libgtest-dev faketime python3 mandoc groff-base)
# MinGW-w64 cross-builds the Windows game, and GoogleTest's sources its unit tests; Wine runs them.
# rsvg-convert and icotool draw its icon.
windows=(g++-mingw-w64-x86-64-posix wine64 librsvg2-bin icoutils)
# clang with its runtimes builds the fuzz target; clang-tidy, clang-format, valgrind and lintian
# check; autopkgtest runs the Debian package's installed tests; the web page's tests drive
# Chromium, beside the console game in tmux, and play it in Firefox and in WebKit
# (WebKitWebDriver with its MiniBrowser, on Xvfb's display).
test=(clang clang-tidy clang-format valgrind lintian autopkgtest chromium tmux firefox-esr
  webkit2gtk-driver xvfb)
# The Windows game is handed out as a zip; the Linux archive's game is played in an old Debian that
# mmdebstrap makes; diffoscope shows how two builds that should be the same differ.
release=(zip mmdebstrap diffoscope-minimal)
# Instruction counts, peak memory and wall-clock times, under a frozen clock.
bench=(valgrind time hyperfine faketime)

case "$purpose" in
  play) needed=("${play[@]}") ;;
  package) needed=("${play[@]}" "${package[@]}" "${quick[@]}") ;;
  rpm) needed=("${play[@]}" "${package[@]}" "${quick[@]}" "${rpm[@]}") ;;
  web) needed=("${play[@]}" "${web[@]}") ;;
  quick) needed=("${play[@]}" "${quick[@]}") ;;
  windows) needed=("${play[@]}" "${quick[@]}" "${windows[@]}") ;;
  test) needed=("${play[@]}" "${package[@]}" "${rpm[@]}" "${web[@]}" "${quick[@]}"
    "${windows[@]}" "${test[@]}") ;;
  release) needed=("${play[@]}" "${package[@]}" "${rpm[@]}" "${web[@]}" "${quick[@]}"
    "${windows[@]}" "${test[@]}" "${release[@]}") ;;
  bench) needed=("${play[@]}" "${bench[@]}") ;;
  *) echo "usage: $0 [play|package|rpm|web|quick|windows|test|release|bench]" >&2; exit 2 ;;
esac
# A Node.js from elsewhere brings its own npm, which Debian's npm package would conflict with.
if [ "$purpose" = web ] || [ "$purpose" = test ] || [ "$purpose" = release ]; then
  command -v npm >/dev/null || needed+=(npm)
fi

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Not a Debian system: install a C++17 compiler, CMake, make and Boost's headers" \
    "(the README names the packages)." >&2
  exit 0
fi
install_missing() {
  local missing=()
  for name in "$@"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$name")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
      --no-install-recommends "${missing[@]}"
  fi
}
install_missing "${needed[@]}"
# The sanitizer and fuzzer runtimes are packaged for each major version of clang.
if [ "$purpose" = test ] || [ "$purpose" = release ]; then
  install_missing "libclang-rt-$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p')-dev"
fi
