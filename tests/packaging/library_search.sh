#!/usr/bin/env bash
# Checks where the dynamic loader looks for the program's libraries: only in
# absolute folders, never in the folder the program is started from (an empty
# run path entry means that folder, where anyone could leave a libQt6Core).
#   library_search.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
QT_QPA_PLATFORM=offscreen LD_DEBUG=libs "$program" --version >/dev/null 2>"$scratch/loader.log"
grep -q 'trying file=' "$scratch/loader.log" || grep -q 'find library=' "$scratch/loader.log" \
  || { echo "library search: the loader wrote no trace" >&2; exit 1; }
if grep -E 'trying file=[^/]' "$scratch/loader.log" >&2; then
  echo "library search: $program looks for libraries in the folder it is started from" >&2
  exit 1
fi
echo "library search: 1 passed, 0 failed"
