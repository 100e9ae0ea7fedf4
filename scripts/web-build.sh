#!/usr/bin/env bash
# Builds the game for the web and publishes it into build-web/wasm/site (what a static host
# serves; build-web/wasm/site-test is the same with the page's test hooks), after
# installing what it needs. The images and sounds come from the desktop
# build's generator (build/resources), which this builds too; extra targets of the desktop
# build can be named as arguments (the browser test wants the desktop program);
# MAKEOVER_JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/web-deps.sh

jobs=${MAKEOVER_JOBS:-$(nproc)}
# The same configuration as scripts/test.sh, so that neither undoes the other's build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAKEOVER_WERROR=ON >/dev/null
cmake --build build -j "$jobs" --target resources web_icons "$@"

# Debian's emscripten finds its optimiser's node modules only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE=-O2 -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DMAKEOVER_WERROR=ON \
  -DMAKEOVER_TESTS=OFF -DMAKEOVER_BENCH=OFF -DMAKEOVER_RESOURCES="$PWD/build/resources" \
  -DMAKEOVER_WEB_THIRD_PARTY="$PWD/build-web/third_party" \
  -DMAKEOVER_WEB_ICONS="$PWD/build/web-icons" >/dev/null
cmake --build build-web/wasm -j "$jobs" --target web_site
