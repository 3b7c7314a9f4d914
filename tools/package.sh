#!/usr/bin/env bash
# Builds the packages of the game from a source archive, as distributions build them, and prints
# the path of the binary package. Every build runs in a temporary folder, so nothing is written
# beside the tree.
#   package.sh [deb] [SOURCE]   dpkg-buildpackage with debian/: in build/package, the source
#                               package (the .dsc, SOURCE as its .orig.tar.gz and the
#                               .debian.tar.xz), the .deb and its -dbgsym .deb
#   package.sh rpm [SOURCE]     rpmbuild -ta with the spec the archive holds and Fedora's
#                               macros (packaging/fedora.macros): in build/package-rpm, the
#                               SRPM, the RPM and its debuginfo RPM
#   package.sh source [SOURCE]  the Debian source package and the SRPM alone, which need no
#                               compiler, in build/package-source; prints that folder
#   package.sh archive          the source archive alone, in build/package-archive; prints its
#                               path (tools/release.sh packs the release's source so)
# SOURCE is the source archive, voidfarer-VERSION.tar.gz (tools/release.sh gives the release's);
# without it, one is packed from the work tree, changes that are not committed included: its
# members in order of their names, each of root's with the source date, files 644 and programs
# and folders 755, whatever the umask of the checkout, and the RPM's spec, voidfarer.spec,
# filled in by packaging/RpmSpec.cmake. Every build carries the date of debian/changelog's
# latest entry (tools/source-date.sh). DEB_BUILD_OPTIONS=nocheck leaves out the tests that the
# packages' builds run (rpmbuild --without check for the RPM's).
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:-deb}
case "$format" in
  deb) tools=package out=build/package ;;
  rpm) tools=rpm out=build/package-rpm ;;
  source) tools=rpm out=build/package-source ;;
  archive) tools=package out=build/package-archive ;;
  *) echo "usage: $0 [deb|rpm|source] [SOURCE.tar.gz] | $0 archive" >&2; exit 2 ;;
esac
bash tools/dependencies.sh "$tools" >&2
version=$(python3 tests/release/release_check.py version)
export SOURCE_DATE_EPOCH=$(bash tools/source-date.sh)
export TZ=UTC LC_ALL=C.UTF-8
umask 022
jobs=${JOBS:-$(getconf _NPROCESSORS_ONLN)}
nocheck=()
if [[ " ${DEB_BUILD_OPTIONS:-} " =~ " nocheck " ]]; then nocheck=(--without check); fi
work=$(mktemp -d "${TMPDIR:-/tmp}/voidfarer-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=voidfarer-$version
archive=$work/$tree.tar.gz

if [ $# -ge 2 ]; then
  cp "$2" "$archive"
else
  # The files git knows of, or without a repository, everything but what builds and tests leave.
  mkdir "$work/$tree"
  if [ -e .git ]; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' path; do [ -e "$path" ] && printf '%s\0' "$path"; done
  else
    find . \( -path ./build -o -path ./dist -o -path ./out -o -path ./web/node_modules \
      -o -name __pycache__ -o -name '*.swp' \) -prune -o \( -type f -o -type l \) -printf '%P\0'
  fi | tar --create --null --files-from=- | tar --extract --directory="$work/$tree"
  # The spec, filled in, for rpmbuild -ta.
  cmake -DSPEC="$work/$tree/voidfarer.spec" -P "$work/$tree/packaging/RpmSpec.cmake"
  tar --create --directory="$work" --sort=name --owner=0 --group=0 --numeric-owner \
    --mode=u+rw,go-w,a+rX --mtime="@$SOURCE_DATE_EPOCH" --format=gnu "$tree" |
    gzip -9n >"$archive"
  rm -rf "${work:?}/$tree"
fi

# dpkg-source and dpkg-buildpackage write beside the tree they are given. The source package is
# of an upstream release: its .orig.tar.gz is the source archive, byte for byte.
unpack_for_debian() {
  mkdir "$work/debian"
  cp "$archive" "$work/debian/voidfarer_$version.orig.tar.gz"
  tar --extract --file="$archive" --directory="$work/debian"
}
# The source package; not the .buildinfo, which records the machine's clock.
copy_debian_source() {
  cp "$work/debian"/*.dsc "$work/debian"/*.orig.tar.gz "$work/debian"/*.debian.tar.xz "$out/"
}

# The RPM's header keeps its build folder's path, so every build of a user uses the same one, a
# build at a time: the user's own, in the system's temporary folder, which nobody else can write
# in or swap for a link.
rpm_topdir=/tmp/voidfarer-rpmbuild-$(id -u)
rpm_build() {
  local topdir=$rpm_topdir
  mkdir -m 700 "$topdir" 2>/dev/null || true
  if [ -L "$topdir" ] || [ ! -d "$topdir" ] || [ "$(stat -c %u:%a "$topdir")" != "$(id -u):700" ]
  then
    echo "package.sh: $topdir is not a folder of mode 700 of this user's; remove it" >&2
    exit 1
  fi
  exec 9>"$topdir/lock"
  flock 9
  local folder
  for folder in BUILD BUILDROOT RPMS SOURCES SPECS SRPMS; do rm -rf "${topdir:?}/$folder"; done
  # rpmbuild -ta takes the folder of the archive for its sources, and the SRPM keeps its path.
  mkdir "$topdir/SOURCES"
  cp "$archive" "$topdir/SOURCES/"
  # Fedora's macros, as the spec's own source archive gives them.
  local macros=$topdir/fedora.macros
  tar --extract --to-stdout --file="$archive" "$tree/packaging/fedora.macros" >"$macros"
  # rpmbuild -ta moves the spec it reads from the archive from its temporary folder into SPECS,
  # which a rename does only on the same file system. The packager is the build's, as build
  # systems give it, not the spec's. Debian's rpm knows
  # none of the packages installed here, so the build requirements go unchecked: dpkg's own
  # packages meet them (tools/dependencies.sh rpm).
  rpmbuild "$1" --load "$macros" --nodeps --define "_topdir $topdir" \
    --define "_tmppath $topdir" --define "_smp_mflags -j$jobs" "${nocheck[@]}" \
    --define "packager $(tar --extract --to-stdout --file="$archive" "$tree/debian/control" |
      sed -n '/^Maintainer: /s///p')" "$topdir/SOURCES/$tree.tar.gz" >&2
  mkdir "$work/rpm"
  mv "$topdir/RPMS" "$topdir/SRPMS" "$work/rpm/"
  for folder in BUILD BUILDROOT SOURCES SPECS; do rm -rf "${topdir:?}/$folder"; done
  rm -f "$macros"
  exec 9>&-
}

rm -rf "$out"
mkdir -p "$out"
case "$format" in
  archive)
    cp "$archive" "$out/"
    echo "$PWD/$out/$tree.tar.gz" ;;
  deb)
    unpack_for_debian
    (cd "$work/debian/$tree" && dpkg-buildpackage -us -uc -j"$jobs" >&2)
    copy_debian_source
    cp "$work/debian"/*.deb "$out/"
    ls "$PWD/$out/voidfarer_${version}-1_"*.deb ;;
  rpm)
    rpm_build -ta
    cp "$work/rpm/SRPMS"/*.rpm "$work/rpm/RPMS"/*/*.rpm "$out/"
    ls "$PWD/$out/voidfarer-$version-1."*.rpm | grep -v '\.src\.rpm$' ;;
  source)
    unpack_for_debian
    (cd "$work/debian" && dpkg-source --build "$tree" >&2)
    rpm_build -ts
    copy_debian_source
    cp "$work/rpm/SRPMS"/*.rpm "$out/"
    echo "$PWD/$out" ;;
esac
