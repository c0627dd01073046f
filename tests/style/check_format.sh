#!/usr/bin/env bash
# Fails on C++ that clang-format (with the project's .clang-format) would
# change: a check, never a reformat. `clang-format -i FILE` mends a file.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if clang-format --dry-run -Werror "${files[@]}"; then
  echo "format: ${#files[@]} passed, 0 failed"
else
  echo "format: files above are not formatted (clang-format -i FILE mends one)" >&2
  exit 1
fi
