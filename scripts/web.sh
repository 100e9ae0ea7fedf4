#!/usr/bin/env bash
# Builds the game for the web and serves it on this machine: open the address it prints in
# a browser. MAKEOVER_WEB_PORT chooses the port (default 8080). Ctrl-C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh
exec node web/tools/serve.mjs build-web/wasm/site "${MAKEOVER_WEB_PORT:-8080}"
