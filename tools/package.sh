#!/usr/bin/env bash
# Builds the Debian package of the game: an optimised, hardened build for the prefix /usr, packed
# by CPack into build/package/voidfarer_VERSION_ARCH.deb, whose path it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh package >&2
build=build/package
# Debian's own hardening, bind-now included, as its packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" --target voidfarer >/dev/null
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/*.deb
