#!/usr/bin/env bash
# CPU time (user + system, every thread) that 10 s of game time at rest costs, headless:
# each session of bench/rest/ is played twice, as it is and with "wait 10" added, and the
# difference of the two runs' CPU times is printed (median of 5 pairs).
# Usage: bench/rest_cpu.sh [path/to/makeover] (default build/desktop/makeover)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/desktop/makeover}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu_of() {  # seconds of CPU the session $1 takes
    /usr/bin/time -f "%U %S" -o "$work/time" "$program" --headless --script "$1" \
        --writable "$work" >/dev/null 2>&1
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}

for session in bench/rest/*.txt; do
    name=$(basename "$session" .txt)
    cp "$session" "$work/$name.txt"
    { cat "$session"; echo "wait 10"; } >"$work/$name-rest.txt"
    rests=()
    for _ in 1 2 3 4 5; do
        base=$(cpu_of "$work/$name.txt")
        rested=$(cpu_of "$work/$name-rest.txt")
        rests+=("$(awk -v a="$rested" -v b="$base" 'BEGIN { printf "%.3f", a - b }')")
    done
    median=$(printf '%s\n' "${rests[@]}" | sort -g | sed -n 3p)
    echo "$name: CPU for 10 s at rest: median ${median} s (runs: ${rests[*]})"
done
