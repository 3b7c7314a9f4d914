#!/usr/bin/env bash
# Cuts a release of the committed tree: builds every artifact, runs each one's own check, plays
# the same galaxies on all of them, and only then writes their sums. Leaves in dist/:
#   voidfarer-VERSION.tar.gz                 the source, the commit's files (tools/package.sh)
#   voidfarer_VERSION-1.dsc, .debian.tar.xz  the Debian source package, with the source as its
#   voidfarer_VERSION.orig.tar.gz            upstream archive, byte for byte
#   voidfarer_VERSION-1_ARCH.deb             the Debian package, and its -dbgsym package
#   voidfarer-VERSION-1.src.rpm              the SRPM
#   voidfarer-VERSION-1.ARCH.rpm             the RPM, and its debuginfo RPM
#   voidfarer-VERSION-windows-x86_64.zip     the Windows game, its instructions, README, LICENSE
#   voidfarer-VERSION-linux-x86_64.tar.gz    the game for any Linux, linked statically
#   voidfarer-VERSION-web.tar.gz             the web page, for any static host
#   SHA256SUMS                               the sums of all of them
# The version is CMake's project version. Any failed step stops the release, and dist/ is left
# without its sums. It checks the artifacts, not the code: cut a release from a commit that has
# passed the whole test command (bash tools/test.sh), whose analysers and fuzzing it does not run.
# Every artifact carries the date of debian/changelog's latest entry, as Debian's tools take it,
# so the same commit gives the same bytes, and dpkg-buildpackage alone the same packages:
#   release.sh --check-reproducible          releases the commit twice, from two clones at
#       different paths, and compares every artifact byte for byte, naming any that differ and
#       showing how (with diffoscope)
#   release.sh --check-reproducible --quick  the source packages alone, built twice from the
#       work tree, changes included, in seconds (as the test command runs it)
# JOBS (default: every core) is how many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: $0 [--check-reproducible [--quick]]" >&2; exit 2; }
case "$*" in
  "" | --check-reproducible | "--check-reproducible --quick") ;;
  *) usage ;;
esac
step() { echo "=== $* (at ${SECONDS} s)"; }

# Two sets of artifacts, file by file; diffoscope says how those that differ differ.
compare() {
  local first=$1 second=$2 differing=()
  if [ "$(cd "$first" && ls)" != "$(cd "$second" && ls)" ]; then
    echo "the two builds give other files:" >&2
    diff <(cd "$first" && ls) <(cd "$second" && ls) >&2 || true
    differing+=("(the list of files)")
  fi
  for path in "$first"/*; do
    name=$(basename "$path")
    [ -e "$second/$name" ] || continue
    if cmp -s "$path" "$second/$name"; then
      echo "identical: $name ($(stat -c %s "$path") bytes)"
    else
      differing+=("$name")
      echo "DIFFERS: $name" >&2
      if command -v diffoscope >/dev/null; then
        diffoscope --text - "$path" "$second/$name" | head -n 80 >&2 || true
      fi
    fi
  done
  if [ ${#differing[@]} -gt 0 ]; then
    echo "not reproducible: ${differing[*]}" >&2
    return 1
  fi
}

if [ "$*" = "--check-reproducible --quick" ]; then
  step "the source packages, built twice"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  bash tools/package.sh source >/dev/null
  mv build/package-source "$work/first"
  # Another second, another folder and another umask: none may reach the packages.
  sleep 1
  mkdir -p "$work/second/another/folder"
  (umask 077 && TMPDIR=$work/second/another/folder bash tools/package.sh source >/dev/null)
  compare "$work/first" build/package-source
  python3 tests/release/check_packed.py build/package-source/*
  exit 0
fi

if [ -n "$(git status --porcelain)" ]; then
  echo "release: the work tree has changes that are not committed; a release is cut from a" \
    "commit, so that its source archive is what was built" >&2
  exit 1
fi

if [ "$*" = "--check-reproducible" ]; then
  work=$(mktemp -d)
  commit=$(git rev-parse HEAD)
  clones=("$work/first/voidfarer" "$work/second/at/another/depth/voidfarer")
  # Both clones are made first, of the one commit, whatever is committed meanwhile.
  for clone in "${clones[@]}"; do
    git clone --quiet --no-hardlinks --no-checkout "$PWD" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
  done
  for clone in "${clones[@]}"; do
    step "the release of $commit from a clone in $clone"
    bash "$clone/tools/release.sh"
  done
  step "the two releases, artifact by artifact"
  if compare "$work/first/voidfarer/dist" "$work/second/at/another/depth/voidfarer/dist"; then
    rm -rf "$work"
    step "every artifact identical"
  else
    echo "=== the two releases are kept in $work" >&2
    exit 1
  fi
  exit 0
fi

trap 'echo "=== release FAILED (at ${SECONDS} s): see above" >&2' ERR
bash tools/dependencies.sh release
export CMAKE_BUILD_PARALLEL_LEVEL=${JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL
# The source date for every step, and no time zone, locale or umask of the machine's.
SOURCE_DATE_EPOCH=$(bash tools/source-date.sh)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022
version=$(python3 tests/release/release_check.py version)
dist=$PWD/dist
staging=$PWD/build/release-staging
rm -rf "$dist" "$staging"
mkdir -p "$dist" "$staging"

# A folder of the staging area, packed with its members in order of their names, each of
# root's, files 644 and programs 755, with the source date.
fix_modes() {
  find "$staging/$1" -type d -exec chmod 755 {} + -o -type f -perm -u+x -exec chmod 755 {} + \
    -o -type f -exec chmod 644 {} +
  find "$staging/$1" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
}
pack_tar() {
  fix_modes "$1"
  tar --create --directory="$staging" --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" --format=gnu "$1" | gzip -9n >"$dist/$1.tar.gz"
}
# A README of packaging/, for VERSION, its title underlined to its width.
fill_readme() {
  sed "s/@VERSION@/$version/" "$1" |
    awk 'NR == 1 { title = $0 } NR == 2 && /^=+$/ { $0 = title; gsub(/./, "=") } { print }'
}
pack_zip() {
  fix_modes "$1"
  (cd "$staging" && find "$1" | LC_ALL=C sort | zip -q -X -D -@ "$dist/$1.zip")
}

step "the release notes"
if ! head -n 1 NEWS | grep -q "^Voidfarer $version, "; then
  echo "release: NEWS does not begin with the notes of version $version" >&2
  false
fi

step "the Linux game and its tests"
cmake --workflow --preset release

step "the source, and its quick tests without a repository"
source_archive=$dist/voidfarer-$version.tar.gz
cp "$(bash tools/package.sh archive)" "$source_archive"
python3 tests/release/check_archives.py source "$source_archive"

step "the Debian source package and packages, from the source"
deb=$(bash tools/package.sh deb "$source_archive")
python3 tests/release/check_package.py --upstream "$source_archive" "$deb"
cp "$(dirname "$deb")"/* "$dist/"

step "the SRPM and the RPMs, from the source"
rpm=$(bash tools/package.sh rpm "$source_archive")
python3 tests/release/check_rpm.py "$rpm"
cp "$(dirname "$rpm")"/* "$dist/"

step "the Windows game and its tests under Wine"
cmake --workflow --preset windows
windows=voidfarer-$version-windows-x86_64
mkdir "$staging/$windows"
cp build/windows/voidfarer.exe voidfarer.doc "$staging/$windows/"
fill_readme packaging/README-windows.txt | sed 's/$/\r/' >"$staging/$windows/README.txt"
sed 's/$/\r/' LICENSE >"$staging/$windows/LICENSE.txt"
pack_zip "$windows"
python3 tests/release/check_archives.py windows "$dist/$windows.zip" build/windows/voidfarer.exe

step "the Linux game for every distribution, played in Debian bullseye"
cmake --preset linux-static
cmake --build --preset linux-static
linux=voidfarer-$version-linux-x86_64
mkdir "$staging/$linux"
# Stripped here: the build keeps its symbols for the check of its hardening.
strip --strip-all -o "$staging/$linux/voidfarer" build/linux-static/voidfarer
cp build/linux-static/voidfarer.6 voidfarer.doc LICENSE "$staging/$linux/"
fill_readme packaging/README-linux.txt >"$staging/$linux/README"
pack_tar "$linux"
python3 tests/release/check_archives.py linux "$dist/$linux.tar.gz" build/linux-static/voidfarer \
  build/release/voidfarer

step "the web page and its tests in headless Chromium"
# The site is made afresh, so that no file an earlier build left there is shipped.
rm -rf build/web/site
bash tools/web.sh --build-only -DVOIDFARER_NATIVE_GAME="$PWD/build/release/voidfarer"
ctest --preset web
web=voidfarer-$version-web
cp -r build/web/site "$staging/$web"
cp LICENSE "$staging/$web/"
# A static host serves files that anyone may read and nobody runs.
find "$staging/$web" -type f -exec chmod 644 {} +
pack_tar "$web"
python3 tests/release/check_archives.py web "$dist/$web.tar.gz" build/web/site

step "the same galaxy on every build"
python3 tests/release/check_same_galaxy.py --linux build/release/voidfarer --deb "$deb" \
  --rpm "$rpm" --windows build/windows/voidfarer-wine --web build/web/voidfarer-page

step "how every artifact is packed"
python3 tests/release/check_packed.py "$dist"/*

step "the sums"
(cd "$dist" && sha256sum -- * >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
ls -l "$dist"
step "release $version in dist/"
