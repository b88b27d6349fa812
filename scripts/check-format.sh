#!/usr/bin/env bash
# Checks that every C++ source under src/, tests/, bench/, fuzz/ and tools/ is laid out as .clang-format
# says. Prints each difference (file, line, what the formatter would write) and exits non-zero when there
# is any; changes nothing. `scripts/check-format.sh --fix` formats the files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
command -v "$format" >/dev/null || { echo "check-format: $format is not installed (apt install clang-format)" >&2; exit 2; }
mapfile -d '' files < <(git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' \
  'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp')
if [[ ${1:-} == --fix ]]; then
  "$format" -i "${files[@]}"
  exit 0
fi
if "$format" --dry-run -Werror "${files[@]}"; then
  echo "check-format: ${#files[@]} files match .clang-format"
else
  echo "check-format: the files above differ from .clang-format (scripts/check-format.sh --fix formats them)" >&2
  exit 1
fi
