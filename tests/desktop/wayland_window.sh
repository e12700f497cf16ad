#!/usr/bin/env bash
# zolva101 as a client of the Wayland compositor that WAYLAND_DISPLAY names (with_weston.sh
# starts one): the client's own protocol trace must show its window mapped, with its title and
# the desktop id by which the compositor finds its icon; the program must stay up, and end at
# once, without a crash, when asked to with SIGTERM.
# Usage: with_weston.sh wayland_window.sh PATH-OF-zolva101 DESKTOP-ID
set -euo pipefail

program=$1
desktop_id=$2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    session_end
}
trap cleanup EXIT

trace=$session_work/trace
WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$program" >/dev/null 2>"$trace" &
program_pid=$!

# The requests go out in this order: the toplevel's identity, then the first picture attached.
toplevel_request() { grep -qE "^\[ *[0-9.]+\]  -> xdg_toplevel@[0-9]+\.$1$" "$trace"; }
shown() { grep -qE '^\[ *[0-9.]+\]  -> wl_surface@[0-9]+\.attach\(wl_buffer@[0-9]+, 0, 0\)$' "$trace"; }
poll 30 shown || {
    tail -n 20 "$trace" >&2
    fail "the window was never shown"
}
toplevel_request 'set_title\("Zolvani Version 1.01"\)' || fail "the window's title was not set"
pass "the window is shown with the title Zolvani Version 1.01"
toplevel_request "set_app_id\(\"${desktop_id//./\\.}\"\)" || fail "the window does not name the desktop entry $desktop_id"
pass "the window names its desktop entry $desktop_id"

sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
pass "the program stays up"

kill -TERM "$program_pid"
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end on SIGTERM"
wait "$program_pid" || status=$?
program_pid=""
# 128 + 15: ended by the SIGTERM itself, as the toolkit leaves that signal's default in place;
# a crash would end it with another signal.
[ "$status" -eq 143 ] || fail "SIGTERM ended the program with status $status, not 143"
pass "SIGTERM ends the program"
