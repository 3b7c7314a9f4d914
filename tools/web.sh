#!/usr/bin/env bash
# Builds the game's web page into build/web/site and serves it on 127.0.0.1 until Ctrl-C; open
# the address it prints. PORT=8080 chooses the port, otherwise a free one is taken.
#   bash tools/web.sh --build-only [CMAKE_OPTIONS...]   builds, for the tests, and serves nothing
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh web >&2

build_only=false
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
fi
(cd web && npm ci --no-audit --no-fund --loglevel=error) >&2
cmake --preset web "$@" >/dev/null
cmake --build --preset web -j "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" >&2
if ! $build_only; then
  exec node web/serve.js build/web/site "${PORT:-0}"
fi
