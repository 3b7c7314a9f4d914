#!/usr/bin/env bash
# Cuts a release of the committed tree: builds every artifact, runs each one's own check, plays
# the same galaxies on all of them, and only then writes their sums. Leaves in dist/:
#   voidfarer_VERSION_ARCH.deb              the Debian package
#   voidfarer-VERSION-1.ARCH.rpm            the RPM
#   voidfarer-VERSION-windows-x86_64.zip    the Windows game, its instructions, README, copyright
#   voidfarer-VERSION-web.tar.gz            the web page, for any static host
#   voidfarer-VERSION.tar.gz                the source, as git archive gives it
#   SHA256SUMS                              the sums of all of them
# The version is CMake's project version. Any failed step stops the release, and dist/ is left
# without its sums. It checks the artifacts, not the code: cut a release from a commit that has
# passed the whole test command (bash tools/test.sh), whose analysers and fuzzing it does not run. JOBS (default: every core) is how many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
trap 'echo "=== release FAILED (at ${SECONDS} s): see above" >&2' ERR

if [ -n "$(git status --porcelain)" ]; then
  echo "release: the work tree has changes that are not committed; a release is cut from a" \
    "commit, so that its source archive is what was built" >&2
  exit 1
fi
bash tools/dependencies.sh release
export CMAKE_BUILD_PARALLEL_LEVEL=${JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL
version=$(python3 tests/release/release_check.py version)
dist=$PWD/dist
staging=$PWD/build/release-staging
rm -rf "$dist" "$staging"
mkdir -p "$dist" "$staging"
# Every file packed by hand carries the commit's time, so the same commit packs the same bytes.
commit_time=$(git log -1 --format=%ct)
step() { echo "=== $* (at ${SECONDS} s)"; }

step "the Linux game and its tests"
cmake --workflow --preset release

step "the Debian package"
deb=$(bash tools/package.sh deb)
python3 tests/release/check_package.py "$deb"
cp "$deb" "$dist/"

step "the RPM"
rpm=$(bash tools/package.sh rpm)
python3 tests/release/check_rpm.py "$rpm"
cp "$rpm" "$dist/"

step "the Windows game and its tests under Wine"
cmake --workflow --preset windows
zip_name=voidfarer-$version-windows-x86_64
windows=$staging/$zip_name
mkdir "$windows"
cp build/windows/voidfarer.exe voidfarer.doc "$windows/"
sed "s/@VERSION@/$version/; s/\$/\r/" packaging/README-windows.txt >"$windows/README.txt"
sed 's/$/\r/' packaging/copyright >"$windows/COPYRIGHT.txt"
touch -d "@$commit_time" "$windows" "$windows"/*
(cd "$staging" && TZ=UTC zip -q -X -r "$dist/$zip_name.zip" "$zip_name")
python3 tests/release/check_archives.py windows "$dist/$zip_name.zip" build/windows/voidfarer.exe

step "the web page and its tests in headless Chromium"
# The site is made afresh, so that no file an earlier build left there is shipped.
rm -rf build/web/site
bash tools/web.sh --build-only -DVOIDFARER_NATIVE_GAME="$PWD/build/release/voidfarer"
ctest --preset web
web=voidfarer-$version-web
cp -r build/web/site "$staging/$web"
# A static host serves files that anyone may read and nobody runs.
find "$staging/$web" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
tar --create --directory="$staging" --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime="@$commit_time" "$web" | gzip -9n >"$dist/$web.tar.gz"
python3 tests/release/check_archives.py web "$dist/$web.tar.gz" build/web/site

step "the source"
git archive --format=tar.gz --prefix="voidfarer-$version/" -o "$dist/voidfarer-$version.tar.gz" HEAD
python3 tests/release/check_archives.py source "$dist/voidfarer-$version.tar.gz"

step "the same galaxy on every build"
python3 tests/release/check_same_galaxy.py --linux build/release/voidfarer --deb "$deb" \
  --rpm "$rpm" --windows build/windows/voidfarer-wine --web build/web/voidfarer-page

step "the sums"
(cd "$dist" && sha256sum -- *.deb *.rpm *.zip *.tar.gz >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
ls -l "$dist"
step "release $version in dist/"
