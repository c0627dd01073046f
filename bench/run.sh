#!/usr/bin/env bash
# Prints the benchmark table: start-up against two floors, a bare Qt window
# and the start-up screen's frame in plain Qt (offscreen, under Xvfb and under
# a headless weston), peak memory, instruction counts, NEXT and the answer
# window on screen against the same clicks in plain Qt, and the time of a
# NEXT and a resize; then the worst bank files' rows.
# Usage: bench/run.sh BUILD_DIR   (make bench calls it)
#        bench/run.sh BUILD_DIR --bank-rows   (the bank files' rows alone)
# BENCH_ROUNDS sets how many interleaved runs each start-up figure takes.
set -euo pipefail

build=$(cd "$1" && pwd)
rounds=${BENCH_ROUNDS:-15}
program="$build/mireltest"
bare="$build/bench/bare_window"
plain="$build/bench/plain_start_frame"
hook="$build/bench/libfirst_frame_exit.so"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both processes read the same (empty) settings and caches.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
# Under weston (--wayland-rows) the compositor's runtime folder holds its socket.
[ "${2:-}" = --wayland-rows ] || export XDG_RUNTIME_DIR="$work/runtime"
# No session bus, and none started behind our back (see tests/CMakeLists.txt).
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b + 0 == 0) printf "-"; else printf "%.2f", a / b }'; }

# Start to first whole frame: one run of each of the three per round, the
# order turned by one every round, so a drift of the machine falls on all
# alike; each floor's ratio is taken within the round.
start_up_times() {
    local platform=$1 out="$work/start-$1" name
    local names=(program bare plain)
    for name in "${names[@]}" ratio.bare ratio.plain; do : >"$out.$name"; done
    hyperfine -N --runs 1 --style none "env LD_PRELOAD=$hook $program" "env LD_PRELOAD=$hook $bare" \
        "env LD_PRELOAD=$hook $plain" >/dev/null 2>&1
    for ((r = 1; r <= rounds; r++)); do
        local order=() i
        for ((i = 0; i < 3; i++)); do order+=("${names[(r + i) % 3]}"); done
        hyperfine -N --runs 1 --style none --export-json "$work/round.json" \
            "env LD_PRELOAD=$hook ${!order[0]}" "env LD_PRELOAD=$hook ${!order[1]}" \
            "env LD_PRELOAD=$hook ${!order[2]}" >/dev/null 2>&1
        local -A took=()
        for ((i = 0; i < 3; i++)); do
            took[${order[i]}]=$(jq -r ".results[$i].times[0]" "$work/round.json")
            echo "${took[${order[i]}]}" >>"$out.${order[i]}"
        done
        { ratio "${took[program]}" "${took[bare]}" && echo; } >>"$out.ratio.bare"
        { ratio "${took[program]}" "${took[plain]}" && echo; } >>"$out.ratio.plain"
    done
    row "start to first frame, $platform" "$(ms "$(median <"$out.program")")" "$(ms "$(median <"$out.bare")")" \
        "$(median <"$out.ratio.bare")" "$(ms "$(median <"$out.plain")")" "$(median <"$out.ratio.plain")" "<= 1.10"
}
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }

peak_memory() {
    local platform=$1 p=() q=() f=() r
    for ((r = 1; r <= rounds; r++)); do
        p+=("$(peak_kib "$program")") && q+=("$(peak_kib "$bare")") && f+=("$(peak_kib "$plain")")
    done
    local mp mq mf
    mp=$(printf '%s\n' "${p[@]}" | median) mq=$(printf '%s\n' "${q[@]}" | median) mf=$(printf '%s\n' "${f[@]}" | median)
    row "peak resident memory, $platform" "$(mib "$mp")" "$(mib "$mq")" "$(ratio "$mp" "$mq")" "$(mib "$mf")" \
        "$(ratio "$mp" "$mf")" "<= 1.10"
}
peak_kib() {
    LD_PRELOAD=$hook /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

instructions() {
    local out="$work/callgrind.$RANDOM"
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    awk '/^(summary|totals):/ { n = $2 } END { printf "%.1f M", n / 1e6 }' "$out"
}

row() { printf '%-42s %17s %14s %6s %17s %6s %9s\n' "$@"; }

# NEXT and the answer window until painted, on the platform in force, beside
# plain_on_screen, the same clicks on plain Qt windows; the ratio is of the
# medians.
on_screen_rows() {
    local platform=$1 line what floor
    "$build/bench/plain_on_screen" 2>/dev/null >"$work/plain_on_screen"
    "$build/bench/on_screen" 2>/dev/null | while IFS= read -r line; do
        what=${line%%:*}
        floor=$(grep -F "$what:" "$work/plain_on_screen" || true)
        row "$what, $platform" "$(median_and_worst "$line")" "" "" "$(median_and_worst "$floor")" \
            "$(ratio "$(median_of "$line")" "$(median_of "$floor")")" "< 16 ms"
    done
}
median_and_worst() { echo "$1" | sed -E -n 's/.*median ([0-9]+) us, worst ([0-9]+) us/\1 \/ \2 us/p'; }
median_of() { echo "$1" | sed -E -n 's/.*median ([0-9]+) us.*/\1/p'; }

# The worst bank files found, each within the 4 MiB cap (bench/hostile_banks.py),
# answered by --check and refused at --bank start-up: time, peak memory, the
# exit status of --check and the longest line either printed. Each run is
# stopped after 20 s and held to 4 GiB of address space, so a file that is
# not answered shows as such without taking the machine with it.
hostile_bank_rows() {
    local files="$work/hostile" file name out
    python3 "$(dirname "$0")/hostile_banks.py" "$files" >/dev/null
    printf '%-28s %-27s %-27s %7s  %s\n' "worst file" "--check: time, memory, st" "--bank start-up (to a frame)" "longest" \
        "goal: 1 s, 256 MiB, status 0 or 1"
    for file in "$files"/*; do
        name=$(basename "$file")
        out="$work/hostile-out"
        local check bank longest
        check=$(bounded "$out" "$program" --check "$file")
        bank=$(bounded "$out.bank" env LD_PRELOAD="$hook" "$program" --bank "$file")
        longest=$(cat "$out" "$out.bank" | awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }')
        printf '%-28s %-27s %-27s %7s\n' "$name" "$check" "$bank" "$longest"
    done
}
# "TIME s MEMORY MiB st STATUS" of one run, its output in $1. A run still
# going after 20 s is ended (status "timeout"); one ended by a signal, an
# abort on running out of address space for one, shows the signal.
bounded() {
    local out=$1 && shift
    (ulimit -v $((4 * 1024 * 1024)) && /usr/bin/time -f '%e %M %x' -o "$out.time" timeout -k 2 20 "$@" >"$out" 2>&1) ||
        true
    awk '/terminated by signal/ { signal = $NF } END {
            status = signal != "" ? "signal " signal : ($3 == 124 ? "timeout" : $3)
            printf "%.2f s %.0f MiB st %s", $1, $2 / 1024, status }' "$out.time"
}

# Under Xvfb and weston the script calls itself for those rows.
if [ "${2:-}" = --bank-rows ]; then
    export QT_QPA_PLATFORM=offscreen
    hostile_bank_rows
    exit 0
fi
if [ "${2:-}" = --wayland-rows ]; then
    start_up_times Wayland
    peak_memory Wayland
    on_screen_rows Wayland
    exit 0
fi
if [ "${2:-}" = --x11-rows ]; then
    export QT_QPA_PLATFORM=xcb
    start_up_times Xvfb
    peak_memory Xvfb
    on_screen_rows Xvfb
    exit 0
fi

row "" "mireltest" "bare window" "ratio" "plain Qt" "ratio" "goal"
export QT_QPA_PLATFORM=offscreen
start_up_times offscreen
peak_memory offscreen
on_screen_rows offscreen
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" --x11-rows
# A Wayland desktop: a headless weston of its own, which answers each new
# frame at the pace of a 60 Hz display.
"$(dirname "$0")/../tests/support/under_weston.sh" "$0" "$build" --wayland-rows
export QT_QPA_PLATFORM=offscreen
instructions_program=$(LD_PRELOAD=$hook instructions "$program")
instructions_bare=$(LD_PRELOAD=$hook instructions "$bare")
instructions_plain=$(LD_PRELOAD=$hook instructions "$plain")
row "instructions, start to first frame" "$instructions_program" "$instructions_bare" \
    "$(ratio "${instructions_program% M}" "${instructions_bare% M}")" "$instructions_plain" \
    "$(ratio "${instructions_program% M}" "${instructions_plain% M}")" ""
row "instructions, whole 56-question run" "$(instructions --toggle-collect='*drive_whole_run*' "$build/bench/quiz_run")" \
    "" "" "" "" ""
"$build/bench/quiz_run" 2>/dev/null | while IFS= read -r line; do
    case "$line" in
    *": 1 times,"*)
        row "time of the ${line%%:*}" "$(echo "$line" | sed -E 's/.*worst ([0-9]+) us/\1 us/')" "" "" "" "" "" ;;
    *)
        row "time per ${line%%:*}, median / worst" "$(echo "$line" | sed -E 's/.*median ([0-9]+) us, worst ([0-9]+) us/\1 \/ \2 us/')" \
            "" "" "" "" "" ;;
    esac
done
echo
hostile_bank_rows
