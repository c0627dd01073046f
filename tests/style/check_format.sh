#!/usr/bin/env bash
# Fails on C++ that clang-format (with the project's .clang-format) would
# change: a check, never a reformat. `clang-format-14 -i FILE` mends a file.
# The code is kept formatted by clang-format 14, the project's pinned
# version: another version formats some constructs otherwise, so with only
# another one installed the check is skipped, and says so.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
pinned=14
formatter=
for candidate in "clang-format-$pinned" clang-format; do
  command -v "$candidate" >/dev/null 2>&1 || continue
  major=$({ "$candidate" --version || true; } | sed -n 's/.*clang-format version \([0-9][0-9]*\).*/\1/p' | head -n 1)
  if [ "$major" = "$pinned" ]; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "format: skipped, clang-format $pinned is not installed (the code is formatted by that version)"
  exit 0
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if "$formatter" --dry-run -Werror "${files[@]}"; then
  echo "format: ${#files[@]} passed, 0 failed"
else
  echo "format: files above are not formatted ($formatter -i FILE mends one)" >&2
  exit 1
fi
