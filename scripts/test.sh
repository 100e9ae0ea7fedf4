#!/usr/bin/env bash
# Checks the formatting of the sources; builds everything with warnings as errors and runs
# every test; builds again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# tests once more; compiles the phone library for aarch64 (scripts/phone-cross.sh); fuzzes
# the readers of outside input for a short while (scripts/fuzz.sh); and last plays the game
# in headless Chromium (scripts/test-web.sh). Each step prints a line as it starts and its
# duration as it ends, so that a CI log shows where the time goes.
set -euo pipefail
cd "$(dirname "$0")/.."

run_started=$SECONDS
# step NAME COMMAND...: runs one step between its two lines; a failing step stops the run.
step() {
  local name=$1
  shift
  local started=$SECONDS
  echo "step: $name ..."
  "$@"
  echo "step: $name took $((SECONDS - started)) s"
}

step packages scripts/deps.sh
# Formatting first: it takes two seconds and says which file is off.
step formatting scripts/format.sh --check

jobs=$(nproc)

configure_main() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAKEOVER_WERROR=ON >/dev/null
  cmake --build build -j "$jobs"
}
step build configure_main
step tests ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build reuses the generated resources of the main build.
configure_asan() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMAKEOVER_WERROR=ON \
    -DMAKEOVER_SANITIZE=ON -DMAKEOVER_BENCH=OFF \
    -DMAKEOVER_RESOURCES="$PWD/build/resources" >/dev/null
  cmake --build build-asan -j "$jobs"
}
step "sanitizer build" configure_asan
# The sanitizers' options (and why each): scripts/sanitizer-options.sh, for these runs only.
sanitized() { (source scripts/sanitizer-options.sh && "$@"); }
step "sanitizer tests" sanitized ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The phone library for a phone's processor: every source compiled by Debian's aarch64
# cross compiler (nothing linked; see the script).
step "phone cross build" scripts/phone-cross.sh

# A short bounded fuzzing run; longer ones by hand: scripts/fuzz.sh 600
step fuzzing scripts/fuzz.sh 20

# The web build in headless Chromium, compared with the desktop program. It installs
# emscripten, chromium and an npm package on first use and adds a few minutes to a run;
# MAKEOVER_WEB_TESTS=0 skips it.
if [ "${MAKEOVER_WEB_TESTS:-1}" != 0 ]; then
  step "web build" scripts/web-build.sh makeover
  step "web test" scripts/test-web.sh
fi
echo "step: all took $((SECONDS - run_started)) s"
