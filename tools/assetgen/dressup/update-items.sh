#!/bin/sh
# Rewrites items.txt (the probe point and main colour of every clothing image, and the feature
# point of every face-layer family) from the generator's own tables and rendered pixels.
# Run after changing any wardrobe art: sh tools/assetgen/dressup/update-items.sh
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$here/.." -B "$build/b" -G Ninja -DCMAKE_CXX_FLAGS=-DDRESSUP_WRITE_ITEMS >/dev/null
cmake --build "$build/b" --target assetgen >/dev/null
"$build/b/assetgen" --out "$build/out" --only dressup-clothes
cp "$build/out/items.txt" "$here/items.txt"
echo "wrote $here/items.txt"
