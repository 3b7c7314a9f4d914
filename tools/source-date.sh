#!/usr/bin/env bash
# Prints the time every artifact carries, in seconds since 1970: SOURCE_DATE_EPOCH if it is set,
# otherwise the commit's time, from the repository, or in a source archive, where there is none,
# from the time git archive wrote into packaging/source-date.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
elif stamped=$(cat packaging/source-date) && [[ $stamped =~ ^[0-9]+$ ]]; then
  echo "$stamped"
elif [ -e .git ]; then
  git log -1 --format=%ct
else
  echo "source-date: no repository, and packaging/source-date holds no time" >&2
  exit 1
fi
