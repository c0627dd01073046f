#!/usr/bin/env bash
# Endurance: a thousand complete quizzes in one process (memory and windows
# steady), then ten under valgrind's memcheck (no error, nothing definitely
# lost). Usage: bench/endurance.sh BUILD_DIR   (make endurance calls it)
# ENDURANCE_CYCLES and MEMCHECK_CYCLES change the counts.
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" && mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== ${ENDURANCE_CYCLES:-1000} cycles"
"$build/bench/endurance" "${ENDURANCE_CYCLES:-1000}"

echo "== ${MEMCHECK_CYCLES:-10} cycles under memcheck"
status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$here/valgrind.supp" --num-callers=40 --error-exitcode=1 \
    "$build/bench/endurance" "${MEMCHECK_CYCLES:-10}" >"$work/memcheck.log" 2>&1 || status=$?
grep -E "endurance:|ERROR SUMMARY|definitely lost|indirectly lost" "$work/memcheck.log" | sed 's/^==[0-9]*== //'
if [ "$status" -ne 0 ]; then
    cat "$work/memcheck.log" >&2
    echo "memcheck: FAILED" && exit 1
fi
echo "memcheck: clean"
