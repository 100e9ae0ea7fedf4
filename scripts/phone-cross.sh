#!/usr/bin/env bash
# Compiles every source of the phone library with Debian's cross compiler for a phone's
# processor (aarch64), warnings as errors, as a check that nothing assumes the build
# machine. Only the project's own sources are compiled, against the headers of the
# libraries it uses (copied from the build machine's packages); nothing is linked, as
# Debian's arm64 libraries are not installed beside the build machine's. Prints the time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=${MAKEOVER_JOBS:-$(nproc)}
start=$(date +%s.%N)
cmake -S . -B build-aarch64 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAKEOVER_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/phone/aarch64-linux-gnu.cmake" -DMAKEOVER_PHONE_CHECK=ON \
  -DMAKEOVER_TESTS=OFF -DMAKEOVER_BENCH=OFF "$@" >/dev/null
cmake --build build-aarch64 -j "$jobs"
end=$(date +%s.%N)

object=$(find build-aarch64 -name 'JniEntryPoints.cpp.o' | head -1)
machine=$(readelf -h "$object" | sed -n 's/^ *Machine: *//p')
if [ "$machine" != "AArch64" ]; then
  echo "phone-cross: $object is for '$machine', not AArch64" >&2
  exit 1
fi
count=$(find build-aarch64 -name '*.o' | wc -l)
awk -v n="$count" -v m="$machine" -v s="$start" -v e="$end" 'BEGIN { printf "phone-cross: %d objects for %s in %.1f s\n", n, m, e - s }'
