#!/usr/bin/env bash
# The program in a terminal without a display (over ssh, in a container, in
# a bank author's CI): what needs no window still works, and nothing makes
# Qt stop the process.
#   no_display.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

# expect NAME STATUS STREAM PATTERN -- ARGUMENTS...
expect() {
  local name=$1 status=$2 stream=$3 pattern=$4
  shift 5
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
  local got=$?
  if [[ $got -eq $status ]] && grep -qF -- "$pattern" "$scratch/$stream"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name: status $got (expected $status), $stream should hold: $pattern" >&2
    sed 's/^/  out: /' "$scratch/out" >&2
    sed 's/^/  err: /' "$scratch/err" >&2
  fi
}

expect "version" 0 out "mireltest " -- --version
expect "help" 0 out "--bank <FILE>" -- --help
expect "unknown option" 2 err "Unknown option '--frobnicate'." -- --frobnicate
expect "a missing bank file" 1 err "$scratch/none.json: does not exist" -- --bank "$scratch/none.json"
printf '{"test_name": ' >"$scratch/cut.json"
expect "a faulty bank file" 1 err "$scratch/cut.json:1:15: is not JSON" -- --bank "$scratch/cut.json"
expect "a sound bank file" 3 err "no display" -- --bank "$source_dir/examples/networking-basics/bank.json"
expect "the quiz itself" 3 err "no display" --

# A bank author's tools: --check and --convert, in any format.
aiken="$source_dir/examples/aiken/ip-addressing.txt"
expect "check a sound bank" 0 out "$aiken: Aiken, 8 questions: 8 one-answer; four quizzes of 2 questions" \
  -- --check "$aiken"
seven="$source_dir/tests/bank/fixtures/aiken/seven-choices.txt"
expect "check a faulty bank" 1 err "$seven:8: slot 2: has 7 choices; a question needs two to six" -- --check "$seven"
# Every fault of a file in one run: the size does not hide the question's own.
printf 'Which layer routes?\nA. Network\nANSWER: A\n' >"$scratch/one.txt"
expect "a bank too small" 1 err "$scratch/one.txt: holds 1 question; a bank holds 4 to 300 questions" \
  -- --check "$scratch/one.txt"
expect "its question's fault as well" 1 err "$scratch/one.txt:1: slot 1: has 1 choice; a question needs two to six" \
  -- --check "$scratch/one.txt"
# A sound bank whose exhibit was left behind: told, and still sound.
mkdir "$scratch/alone"
cp "$source_dir/examples/networking-basics/bank.json" "$scratch/alone/"
expect "an exhibit not beside the bank" 0 err \
  "$scratch/alone/bank.json:134: slot 8: the exhibit \"routing-table.txt\" is not in the bank's folder" \
  -- --check "$scratch/alone/bank.json"
expect "convert" 0 out '"test_name": "ip-addressing"' -- --convert "$aiken"
# What --convert prints is a bank the program takes as it is.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --convert "$aiken" >"$scratch/converted.json" 2>/dev/null
expect "check what convert printed" 0 out "JSON, 8 questions" -- --check "$scratch/converted.json"

# With a display named, the tools still open no window: this one does not exist.
if DISPLAY=:4711 WAYLAND_DISPLAY= "$program" --check "$aiken" >"$scratch/out" 2>"$scratch/err"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAIL check with an unreachable display: status $?" >&2
  sed 's/^/  err: /' "$scratch/err" >&2
fi

echo "no display: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
