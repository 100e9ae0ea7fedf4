#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests once more, compiles the
# phone library for aarch64 (scripts/phone-cross.sh), fuzzes the
# PNG and property-list readers for a short while (scripts/fuzz.sh), and last plays the
# game in headless Chromium (scripts/test-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAKEOVER_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build reuses the generated resources of the main build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMAKEOVER_WERROR=ON \
  -DMAKEOVER_SANITIZE=ON -DMAKEOVER_BENCH=OFF \
  -DMAKEOVER_RESOURCES="$PWD/build/resources" >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The phone library for a phone's processor: every source compiled by Debian's aarch64
# cross compiler (nothing linked; see the script).
scripts/phone-cross.sh

# A short bounded fuzzing run; longer ones by hand: scripts/fuzz.sh 600
scripts/fuzz.sh 20

# The web build in headless Chromium, compared with the desktop program. It installs
# emscripten, chromium and an npm package on first use and adds a few minutes to a run;
# MAKEOVER_WEB_TESTS=0 skips it.
if [ "${MAKEOVER_WEB_TESTS:-1}" != 0 ]; then
  scripts/test-web.sh
fi
