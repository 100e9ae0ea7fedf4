#!/usr/bin/env bash
# Peak memory (maximum resident set size, /usr/bin/time -v) of the whole-game session,
# tests/scripts/whole_game.txt: all eight screens and the photo. Played 5 times headless and,
# when xvfb-run is there, 5 times in a window on a virtual display; prints the medians, and
# the peak of the session cut after each of its shots (one headless run each), which tells
# the screen where the peak falls.
# Usage: bench/whole_game_memory.sh [path/to/makeover] (default build/desktop/makeover)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/desktop/makeover}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peak_of() {  # kB; $1: script, $2: "window" or "headless". The home is the work folder.
    local run=(/usr/bin/time -v -o "$work/time" "$program" --script "$1" --writable "$work/w")
    if [ "$2" = window ]; then
        HOME=$work xvfb-run -a "${run[@]}" >/dev/null 2>&1
    else
        HOME=$work "${run[@]}" --headless >/dev/null 2>&1
    fi
    awk '/Maximum resident/ { print $NF }' "$work/time"
}

median_of() {  # $1: mode
    local peaks=()
    for _ in 1 2 3 4 5; do peaks+=("$(peak_of "$work/whole_game.txt" "$1")"); done
    local median
    median=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n 3p)
    awk -v k="$median" -v m="$1" -v all="${peaks[*]}" \
        'BEGIN { printf "%s: peak RSS median %d kB (%.1f MiB; runs: %s kB)\n", m, k, k / 1024, all }'
}

cp tests/scripts/whole_game.txt "$work/"
median_of headless
if command -v xvfb-run >/dev/null; then median_of window; fi
for shot in $(awk '$1 == "shot" { print $2 }' tests/scripts/whole_game.txt); do
    awk -v s="$shot" '{ print } $1 == "shot" && $2 == s { print "quit"; exit }' \
        tests/scripts/whole_game.txt >"$work/cut.txt"
    echo "  up to $shot: $(peak_of "$work/cut.txt" headless) kB"
done
