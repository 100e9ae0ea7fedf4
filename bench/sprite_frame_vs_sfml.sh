#!/usr/bin/env bash
# The 300-sprite frame of bench_render against the same frame drawn with SFML, in
# alternating rounds on the same cores so that both see the same machine. Each round runs
# bench_render's BM_SpriteFrameCopiedVsPlain (the desktop's drawing, background copied,
# and plain drawing, frames alternating) and then bench_sfml_sprites (under Xvfb). A
# shared machine changes speed from one second to the next, so each round's ratio is taken
# between runs a second apart, and the medians of the rounds' figures and of their ratios
# are printed.
# Usage: bench/sprite_frame_vs_sfml.sh [CPUS] [ROUNDS]   (default: one core, 15 rounds)
#   e.g. bench/sprite_frame_vs_sfml.sh 4-7 for four cores.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${1:-3}
rounds=${2:-15}
ours=build/bench/bench_render
sfml=build/bench/bench_sfml_sprites
for program in "$ours" "$sfml"; do
    [[ -x $program ]] || { echo "sprite_frame_vs_sfml: build $program first" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "sprite_frame_vs_sfml: needs xvfb-run" >&2; exit 1; }

copied=() plain=() theirs=() ratios=() plainRatios=()
for ((round = 1; round <= rounds; round++)); do
    line=$(taskset -c "$cpus" "$ours" --benchmark_filter=CopiedVsPlain \
        2>/dev/null |
        grep '^BM_SpriteFrameCopiedVsPlain')
    copied+=("$(sed -n 's/.*copied_ms=\([0-9.]*\).*/\1/p' <<<"$line")")
    plain+=("$(sed -n 's/.*plain_ms=\([0-9.]*\).*/\1/p' <<<"$line")")
    theirs+=("$(taskset -c "$cpus" xvfb-run -a "$sfml" 25 |
        sed -n 's/.*median \([0-9.]*\) ms.*/\1/p')")
    ratios+=("$(awk -v c="${copied[-1]}" -v s="${theirs[-1]}" 'BEGIN { printf "%.3f", c / s }')")
    plainRatios+=("$(awk -v p="${plain[-1]}" -v s="${theirs[-1]}" 'BEGIN { printf "%.3f", p / s }')")
    echo "round $round: copied ${copied[-1]} ms, plain ${plain[-1]} ms, SFML ${theirs[-1]} ms:" \
        "${ratios[-1]} (plain ${plainRatios[-1]})"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "cpus $cpus: ours $(median "${copied[@]}") ms, plain $(median "${plain[@]}") ms," \
    "SFML $(median "${theirs[@]}") ms; ratio to SFML: ours $(median "${ratios[@]}")," \
    "plain $(median "${plainRatios[@]}") (medians of $rounds rounds)"
