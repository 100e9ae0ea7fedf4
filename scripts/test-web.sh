#!/usr/bin/env bash
# The browser test of the web build: builds it (and the desktop program it is compared
# with), then plays every session of tests/scripts in headless Chromium and in the desktop
# program, and compares them (web/test/run.mjs). Results and pictures: build-web/test-out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-build.sh makeover
# The whole run is bounded: a browser that hangs must not hold CI. On two cores the sessions
# play one after another (each keeps two cores busy), which takes far longer than on a large
# machine; each session has its own bound of 10 minutes inside.
timeout 2400 node web/test/run.mjs --web build-web/wasm/site-test --published build-web/wasm/site \
  --desktop build/desktop/makeover \
  --scripts tests/scripts --out build-web/test-out --modules build-web/node
