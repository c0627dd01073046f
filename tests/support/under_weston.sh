#!/usr/bin/env bash
# Runs a command as a client of a headless Wayland compositor (weston) of its
# own, on Qt's Wayland platform, and stops the compositor afterwards. The
# compositor and the client share a runtime folder of their own, so neither
# meets the user's session nor another test's compositor.
# Usage: under_weston.sh [--log-protocol] COMMAND [ARGUMENT...]
# Exits with the command's status. With --log-protocol the compositor logs
# every request its clients make, and the command finds that log in
# MIRELTEST_WAYLAND_PROTOCOL_LOG (the captions test reads the titles there).
set -euo pipefail

scopes=log
if [ "${1:-}" = --log-protocol ]; then
    scopes=log,proto
    shift
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/mireltest-wayland.XXXXXX")
chmod 700 "$runtime"
socket=wayland-mireltest
weston_pid=
stop() {
    if [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The desktop shell, as on a desktop: it places windows itself and hands out
# the keyboard focus. No rendering: a client's frames are still taken in and
# answered as a real compositor does.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --shell=desktop-shell.so --no-config \
    --socket="$socket" --idle-time=0 --width=1280 --height=1024 --logger-scopes="$scopes" --log="$runtime/weston.log" &
weston_pid=$!

for _ in $(seq 1 100); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "under_weston.sh: weston did not start:" >&2
        cat "$runtime/weston.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "under_weston.sh: no Wayland socket after 10 s" >&2
    exit 1
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    MIRELTEST_WAYLAND_PROTOCOL_LOG="$runtime/weston.log" "$@" || status=$?
exit "$status"
