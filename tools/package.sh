#!/usr/bin/env bash
# Builds a package of the game: an optimised, hardened build for the prefix /usr, packed by CPack,
# and prints its path.
#   package.sh [deb]   the Debian package, build/package/voidfarer_VERSION_ARCH.deb
#   package.sh rpm     the RPM, with the games in /usr/bin and their data in /usr/share/NAME as
#                      Fedora lays them out: build/package-rpm/voidfarer-VERSION-1.ARCH.rpm
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:-deb}
case "$format" in
  deb) build=build/package tools=package layout=() ;;
  rpm)
    build=build/package-rpm tools=rpm
    layout=(-DVOIDFARER_GAMES_DIR=bin -DVOIDFARER_DATA_DIR=share/voidfarer) ;;
  *) echo "usage: $0 [deb|rpm]" >&2; exit 2 ;;
esac
bash tools/dependencies.sh "$tools" >&2
# Debian's own hardening, bind-now included, as its packages are built.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr "${layout[@]}" \
  -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" --target voidfarer >/dev/null
rm -f "$build"/*."$format"
(cd "$build" && cpack -G "${format^^}" >/dev/null)
ls "$PWD/$build"/*."$format"
