#!/usr/bin/env bash
# Prints the time every artifact carries, in seconds since 1970: SOURCE_DATE_EPOCH if it is set,
# otherwise the commit's time in a repository, and in a source archive, which has none, the time
# packaging/source-date holds, which the packing of the archive wrote there. A committed tree
# whose packaging/source-date already holds a time (a release unpacked into a new repository)
# takes its commit's time too, which its own source archive then carries.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
elif [ -e .git ] && committed=$(git log -1 --format=%ct 2>/dev/null) && [ -n "$committed" ]; then
  echo "$committed"
elif stamped=$(cat packaging/source-date) && [[ $stamped =~ ^[0-9]+$ ]]; then
  echo "$stamped"
else
  echo "source-date: no commit, and packaging/source-date holds no time" >&2
  exit 1
fi
