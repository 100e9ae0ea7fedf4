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
targets=(png plist script sound)
# The phone library is built where a JDK is.
if cmake --build build-fuzz --target help | grep -q '^fuzz_phone:'; then targets+=(phone); fi
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Seeds: the game's images, definitions, sounds and scripted sessions, and the test
# fixtures; one definition padded past its size limit; one phone session that launches
# the game and taps it.
corpus=build-fuzz/corpus
mkdir -p "${targets[@]/#/$corpus/}" build-fuzz/crashes
find build/resources tests/fixtures -name '*.png' -exec cp {} $corpus/png/ \; 2>/dev/null || true
find build/resources tests/fixtures -name '*.plist' -exec cp {} $corpus/plist/ \; 2>/dev/null || true
find build/resources \( -name '*.mp3' -o -name '*.wav' \) -exec cp {} $corpus/sound/ \; 2>/dev/null || true
# Named by their path: two folders hold scripts of the same name.
for f in tests/scripts/*.txt tests/fixtures/desktop/*.txt bench/rest/*.txt; do
  cp "$f" "$corpus/script/${f//\//_}"
done
if [ -f tests/fixtures/render/burst.plist ]; then
  { cat tests/fixtures/render/burst.plist; head -c $((1100 << 10)) /dev/zero | tr '\0' ' '; } \
    >$corpus/plist/padded-past-the-limit.plist
fi
if [ -d $corpus/phone ]; then
  # fuzz/fuzz_phone.cpp reads this: resources, writable folder, a 768 x 1024 surface at
  # density 2, nine seconds of frames, a tap in the middle, three more seconds.
  printf '\x00\x01\x01\x02\x02\x00\x03\x00\x00\x00\x04\x00\x00\x00\x00\x00\x40%s' \
    "$(printf '\x05%.0s' 1 2 3 4 5 6 7 8 9)" >$corpus/phone/launch-and-tap
  printf '\x06\x00\x00\x00\x00\x00\x80\x01\x00\x00\x02\x04\x89\x88\x88\x3c' >>$corpus/phone/launch-and-tap
  printf '\x08\x00\x00\x00\x00\x00\x80\x01\x00\x00\x02\x05\x05\x05' >>$corpus/phone/launch-and-tap
fi

# Inputs may be as large as a size check needs: an image whose header passes the
# plausibility check with real pixels behind it, a definition past its megabyte, a sound
# past the small limits its target sets.
# The leak checker stops on GL drivers' thread-local storage unless told not to follow it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-intercept_tls_get_addr=0}"
declare -A max_len=([png]=$((4 << 20)) [plist]=$((1280 << 10)) [script]=65536 [sound]=65536
                    [phone]=4096)
for target in "${targets[@]}"; do
  echo "fuzz: $target for ${seconds} s"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -rss_limit_mb=2048 -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
    $corpus/$target 2>&1 | grep -E "^(fuzz|stat::number_of_executed_units|stat::peak_rss|==|SUMMARY|artifact)" || true
  # libFuzzer's exit status is lost in the pipe: a crash shows as a file in crashes/.
  if compgen -G "build-fuzz/crashes/*" >/dev/null; then
    echo "fuzz: $target found a crash: $(ls build-fuzz/crashes)" >&2
    exit 1
  fi
done
