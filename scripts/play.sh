#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (for example --size 576x1024, or --headless --script FILE --log).
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display SDL would fall back to drawing nowhere: say so rather than run unseen.
headless=0
for arg in "$@"; do [[ "$arg" == --headless ]] && headless=1; done
if [[ $headless == 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it on a desktop, under xvfb-run, or with --headless --script FILE" >&2
  exit 1
fi
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target makeover resources
exec build/desktop/makeover --resources build/resources "$@"
