#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (for example --size 576x1024, or --headless --script FILE --log).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target makeover resources
exec build/desktop/makeover --resources build/resources "$@"
