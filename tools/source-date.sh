#!/usr/bin/env bash
# Prints the time every artifact carries, in seconds since 1970: SOURCE_DATE_EPOCH if it is set,
# otherwise the date of debian/changelog's latest entry, which Debian's own tools take, so that
# dpkg-buildpackage alone, from the source package, gives the release's packages. A repository,
# a source archive and a release unpacked into a new repository all have that one date.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
else
  signed=$(sed -n 's/^ -- .*>  \(.*\)$/\1/p' debian/changelog | head -n 1)
  date --date="$signed" +%s
fi
