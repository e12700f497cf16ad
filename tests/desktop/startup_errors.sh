#!/usr/bin/env bash
# zolva101 where its window cannot open: each case must end with status 1, not by a signal, and
# say what is wrong in exactly one line on standard error.
# Usage: startup_errors.sh PATH-OF-zolva101
set -euo pipefail

program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT

# An X display number no server listens on.
free_display=59999
[ ! -e "/tmp/.X11-unix/X$free_display" ] || fail "an X server runs on :$free_display"
mkdir -m 0700 "$session_work/runtime"

expect_one_line() {  # what, expected line (a grep -E pattern, whole line), environment settings...
    local what=$1 expected=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
        XDG_RUNTIME_DIR="$session_work/runtime" "$@" \
        timeout 30 "$program" >"$session_work/out" 2>"$session_work/err" </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1; standard error: $(cat "$session_work/err")"
    [ ! -s "$session_work/out" ] || fail "$what: wrote to standard output: $(cat "$session_work/out")"
    local lines
    lines=$(wc -l <"$session_work/err")
    [ "$lines" -eq 1 ] || fail "$what: $lines lines on standard error, not 1:"$'\n'"$(cat "$session_work/err")"
    grep -qxE "$expected" "$session_work/err" || fail "$what: standard error reads: $(cat "$session_work/err")"
    pass "$what: $(cat "$session_work/err")"
}

expect_one_line "no display" \
    'zolva101: no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set'
expect_one_line "a platform plugin that is not installed" \
    'zolva101: QT_QPA_PLATFORM asks for the Qt platform plugin "nosuchplugin", which is not installed \(installed: .*\boffscreen\b.*\bxcb\b.*\)' \
    QT_QPA_PLATFORM=nosuchplugin
expect_one_line "an X display that does not answer" \
    "zolva101: cannot open the window: could not connect to display :$free_display" \
    DISPLAY=":$free_display"
expect_one_line "a Wayland compositor that does not answer" \
    'zolva101: cannot open the window: .*wl_display.*' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-compositor
