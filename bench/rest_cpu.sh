#!/usr/bin/env bash
# CPU time (user + system, every thread) that 10 s of game time at rest costs, headless:
# each session of bench/rest/ (one per screen) is played twice, as it is and with "wait 10"
# added, and the difference of the two runs' CPU times is printed (median of 5 pairs).
# Given several programs (a build before and after a change), their runs take turns, so
# that a machine's changing load weighs on each alike.
# With --window, the sessions play in a real window on a virtual X display (xvfb-run; the
# X server's own CPU counted too) instead of headless.
# Usage: bench/rest_cpu.sh [--window] [path/to/makeover ...] (default build/desktop/makeover)
set -euo pipefail
cd "$(dirname "$0")/.."
where=(--headless)
display=()
if [ "${1:-}" = "--window" ]; then
    where=()
    display=(xvfb-run -a -s "-screen 0 1280x1024x24")
    shift
fi
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build/desktop/makeover)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu_of() {  # seconds of CPU that program $1 takes for the session $2
    /usr/bin/time -f "%U %S" -o "$work/time" ${display[@]+"${display[@]}"} "$1" \
        ${where[@]+"${where[@]}"} --script "$2" --writable "$work" >/dev/null 2>&1
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}

for session in bench/rest/*.txt; do
    name=$(basename "$session" .txt)
    cp "$session" "$work/$name.txt"
    { cat "$session"; echo "wait 10"; } >"$work/$name-rest.txt"
    declare -A rests=()
    for _ in 1 2 3 4 5; do
        for i in "${!programs[@]}"; do
            base=$(cpu_of "${programs[$i]}" "$work/$name.txt")
            rested=$(cpu_of "${programs[$i]}" "$work/$name-rest.txt")
            rests[$i]+="$(awk -v a="$rested" -v b="$base" 'BEGIN { printf "%.3f", a - b }') "
        done
    done
    for i in "${!programs[@]}"; do
        median=$(printf '%s\n' ${rests[$i]} | sort -g | sed -n 3p)
        label=$name
        [ ${#programs[@]} -eq 1 ] || label="$name (${programs[$i]})"
        echo "$label: CPU for 10 s at rest: median ${median} s (runs: ${rests[$i]% })"
    done
    unset rests
done
