#!/bin/sh
# Plays every session of tests/scripts headless and lists the SHA-256 of each picture it
# leaves (its shots and the photos it takes), one "session/file hash" line each, sorted.
# Two trees draw the same pictures when their lists are equal:
#
#     scripts/shots.sh build/desktop/makeover > after.txt && diff before.txt after.txt
#
# The pictures stay in OUT (default: a fresh folder under /tmp) for a look.
set -eu
program=$(realpath "${1:-build/desktop/makeover}")
out=${2:-$(mktemp -d /tmp/makeover-shots.XXXXXX)}
root=$(cd "$(dirname "$0")/.." && pwd)
for script in "$root"/tests/scripts/*.txt; do
    name=$(basename "$script" .txt)
    dir="$out/$name"
    rm -rf "$dir" && mkdir -p "$dir/home"
    cp "$script" "$dir/"  # shots land beside the script
    (cd "$dir" && HOME="$dir/home" XDG_DATA_HOME="$dir/home/.local/share" \
        XDG_CONFIG_HOME="$dir/home/.config" SDL_AUDIODRIVER=dummy \
        "$program" --headless --script "$dir/$name.txt" --writable "$dir/home" >"$dir/log.txt" 2>&1) ||
        echo "$name: the program failed (see $dir/log.txt)" >&2
done
(cd "$out" && find . -name '*.png' -type f | sort | xargs sha256sum | sed -e 's|  \./| |' -e 's|Makeover-[0-9]*-[0-9]*-|Makeover-TIME-|' |
    awk '{print $2, $1}')
echo "pictures in $out" >&2
