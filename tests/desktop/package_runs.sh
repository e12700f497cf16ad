#!/usr/bin/env bash
# The program from the Debian package, unpacked into a scratch root, opens its window on a
# virtual X display and ends with status 0 when the window is closed.
# Usage: package_runs.sh PACKAGE-FOLDER PATH-OF-close_window
set -euo pipefail

close_window=$2
title='Zolvani Version 1.01'
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (Debian package xdotool)"
cleanup() {
    end_program
    session_end
}
trap cleanup EXIT
deb=$(echo "$1"/zolvani_*.deb)
[ -f "$deb" ] || fail "no one package zolvani_*.deb in $1"

root=$session_work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/zolva101
[ -x "$program" ] || fail "the package has no executable usr/bin/zolva101"

start_xvfb
"$program" >"$session_work/program.log" 2>&1 &
program_pid=$!
poll 30 find_window || {
    cat "$session_work/program.log" >&2
    fail "the window did not appear"
}
pass "the packaged zolva101 shows its window"

"$close_window" "$window" || fail "could not ask the window to close"
poll 15 program_has_ended || fail "closing the window did not end the program"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"
pass "closing the window ends the packaged program with status 0"
