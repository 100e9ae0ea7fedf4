#!/usr/bin/env bash
# The browser test of the web build: builds it (and the desktop program it is compared
# with), then plays every session of tests/scripts in headless Chromium and in the desktop
# program, and compares them (web/test/run.mjs). Results and pictures: build-web/test-out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh makeover
# The whole run is bounded: a browser that hangs must not hold CI.
timeout 1200 node web/test/run.mjs --web build-web/wasm/site-test --published build-web/wasm/site \
  --desktop build/desktop/makeover \
  --scripts tests/scripts --out build-web/test-out --modules build-web/node
