#!/usr/bin/env bash
# Builds the game's web page into build/web/site and serves it on 127.0.0.1 with Python's static
# server until Ctrl-C; open the address it prints. The port is 8000 unless PORT chooses another:
# the browser keeps the games and the offline copy for one address, so the same port brings them
# back from one start to the next.
#   bash tools/web.sh --build-only [CMAKE_OPTIONS...]   builds, for the tests, and serves nothing
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencies.sh web >&2

build_only=false
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
fi
# The page's npm packages are installed again only when the lock file has changed since.
stamp=web/node_modules/.voidfarer-lock
lock=$(sha256sum web/package-lock.json)
if [ "$(cat "$stamp" 2>/dev/null)" != "$lock" ]; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error) >&2
  echo "$lock" >"$stamp"
fi
cmake --preset web "$@" >/dev/null
cmake --build --preset web -j "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" >&2
if ! $build_only; then
  port=${PORT:-8000}
  if ! python3 -c 'import socket, sys; socket.create_server(("127.0.0.1", int(sys.argv[1])))' \
    "$port" 2>/dev/null; then
    echo "Port $port of 127.0.0.1 is taken, or is no port: stop what serves on it, or choose" \
      "another with PORT=8080 bash tools/web.sh (the games kept in the browser belong to one" \
      "address, so another port shows none of them)." >&2
    exit 1
  fi
  exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "$port"
fi
