#!/bin/sh
# Plays every session of tests/scripts headless and lists the SHA-256 of each picture it
# leaves (its shots and the photos it takes), one "session/file hash" line each, sorted.
# Two trees draw the same pictures when their lists are equal:
#
#     scripts/shots.sh build > after.txt && diff before.txt after.txt
#
# BUILD is a build folder: the desktop program plays the sessions, or, with --phone, the
# phone library through the JVM host (a window-sized offscreen surface) from the resources
# archive; with --window, the desktop program in a real window on a virtual X display
# (xvfb-run; the window fitted to a 1280 x 1024 screen, so its pictures are of that size).
# The pictures stay in OUT (default: a fresh folder under /tmp) for a look.
#
#     scripts/shots.sh [--phone | --window] BUILD [OUT]
set -eu
phone=0
window=0
if [ "${1:-}" = "--phone" ]; then phone=1; shift; fi
if [ "${1:-}" = "--window" ]; then window=1; shift; fi
build=$(realpath "${1:-build}")
# A path to the program itself is taken too.
case "$build" in */desktop/makeover) build=${build%/desktop/makeover} ;; esac
out=${2:-$(mktemp -d /tmp/makeover-shots.XXXXXX)}
root=$(cd "$(dirname "$0")/.." && pwd)
for script in "$root"/tests/scripts/*.txt; do
    name=$(basename "$script" .txt)
    dir="$out/$name"
    rm -rf "$dir" && mkdir -p "$dir/home/Pictures"
    cp "$script" "$dir/"  # shots land beside the script
    if [ "$phone" = 1 ]; then
        (cd "$dir" && java -Djava.awt.headless=true -Djava.library.path="$build/phone/lib" \
            -cp "$build/phone/classes" org.makeover.host.PhoneHost \
            --archive "$build/resources.pack" --writable "$dir/home" \
            --pictures "$dir/home/Pictures" --script "$dir/$name.txt" >"$dir/log.txt" 2>&1) ||
            echo "$name: the phone host failed (see $dir/log.txt)" >&2
    elif [ "$window" = 1 ]; then
        (cd "$dir" && HOME="$dir/home" XDG_DATA_HOME="$dir/home/.local/share" \
            XDG_CONFIG_HOME="$dir/home/.config" SDL_AUDIODRIVER=dummy \
            xvfb-run -a -s "-screen 0 1280x1024x24" "$build/desktop/makeover" \
            --script "$dir/$name.txt" --writable "$dir/home" >"$dir/log.txt" 2>&1) ||
            echo "$name: the program failed (see $dir/log.txt)" >&2
    else
        (cd "$dir" && HOME="$dir/home" XDG_DATA_HOME="$dir/home/.local/share" \
            XDG_CONFIG_HOME="$dir/home/.config" SDL_AUDIODRIVER=dummy \
            "$build/desktop/makeover" --headless --script "$dir/$name.txt" \
            --writable "$dir/home" >"$dir/log.txt" 2>&1) ||
            echo "$name: the program failed (see $dir/log.txt)" >&2
    fi
done
(cd "$out" && find . -name '*.png' -type f | sort | xargs sha256sum |
    sed -e 's|  \./| |' -e 's|Makeover-[0-9]*-[0-9]*-|Makeover-TIME-|' | awk '{print $2, $1}')
echo "pictures in $out" >&2
