#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 20) from a corpus of the game's own files. A crash
# leaves its input in build-fuzz/crashes/ and fails the script.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
scripts/deps.sh

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DMAKEOVER_FUZZ=ON \
  -DMAKEOVER_TESTS=OFF -DMAKEOVER_BENCH=OFF -DMAKEOVER_RESOURCES="$PWD/build/resources" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_png fuzz_plist

# Seeds: small images and every particle definition of the game, and the test fixtures.
mkdir -p build-fuzz/corpus/png build-fuzz/corpus/plist build-fuzz/crashes
find build/resources tests/fixtures -name '*.png' -size -64k -exec cp {} build-fuzz/corpus/png/ \; 2>/dev/null || true
find build/resources tests/fixtures -name '*.plist' -exec cp {} build-fuzz/corpus/plist/ \; 2>/dev/null || true

for target in png plist; do
  echo "fuzz: $target for ${seconds} s"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
    build-fuzz/corpus/$target 2>&1 | grep -E "^(fuzz|stat::number_of_executed_units|stat::peak_rss|==|SUMMARY|artifact)" || true
  # libFuzzer's exit status is lost in the pipe: a crash shows as a file in crashes/.
  if compgen -G "build-fuzz/crashes/*" >/dev/null; then
    echo "fuzz: $target found a crash: $(ls build-fuzz/crashes)" >&2
    exit 1
  fi
done
