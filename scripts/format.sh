#!/usr/bin/env bash
# Formats the C++ sources with the tree's .clang-format, or with --check says which files
# are not formatted (and exits 1) without changing them.
#   scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" != --check ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
# One run over all files; each misformatted line is reported as "FILE:LINE:COL: error: ...".
report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
  files=$(grep -oE '^[^: ]+:[0-9]+:[0-9]+: (error|warning)' <<<"$report" | cut -d: -f1 | sort -u)
  echo "format: not formatted (scripts/format.sh formats them):" ${files:-"$report"} >&2
  exit 1
fi
echo "format: ${#sources[@]} files formatted"
