#!/usr/bin/env bash
# The real zolva101 on a virtual X display, driven with real key and mouse events from xdotool;
# the boxes are read back through the clipboard, as a user would copy them.
# Usage: end_to_end.sh PATH-OF-zolva101 PATH-OF-close_window
set -euo pipefail

program=$1
close_window=$2
title='Zolvani Version 1.01'
exit_button_centre=(528 224)  # the button's middle, in window coordinates

source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"

for tool in xdotool xclip xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages xdotool, xclip and x11-utils)"
done

cleanup() {
    end_program
    session_end
}
trap cleanup EXIT
work=$session_work

start_xvfb

start_program() {  # locale, arguments
    LC_ALL=$1 "$program" "${@:2}" >"$work/program.log" 2>&1 &
    program_pid=$!
    poll 30 find_window || {
        cat "$work/program.log" >&2
        fail "the window did not appear"
    }
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
    pass "zolva101 shows its window in $1"
}

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

# Copies the text of the box that has the focus and compares it with $1.
expect_focused_box() {  # text, what
    xdotool key ctrl+a ctrl+c
    poll 10 clipboard_is "$1" || fail "$2: expected '$1', read '$(clipboard)'"
    pass "$2 reads $1"
}

expect_end() {  # status, what
    poll 15 program_has_ended || fail "$2 did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq "$1" ] || fail "$2 ended the program with status $status, not $1"
    pass "$2 ends the program with status $1"
}

# "." locale: arguments ignored, identity and icon, convert, survive bad text, leave through Exit.
# Were its arguments heeded, the toolkit would take this one and show no window on the display.
start_program en_US.UTF-8 -platform offscreen
xprop -id "$window" WM_CLASS | grep -qF '= "zolva101", "Zolvani"' || fail "the window's class is not zolva101, Zolvani"
pass "the window belongs to zolva101, application Zolvani"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) " ] || fail "the window's icons are: ${icons:-none}"
pass "the window shows the program's 16 x 16 and 32 x 32 icons"
xdotool type 100
xdotool key Return Tab
expect_focused_box 212 "Fahrenheit for 100 Celsius"
xdotool key Tab
expect_focused_box 373.15 "Kelvin for 100 Celsius"

xdotool key shift+Tab shift+Tab ctrl+a
xdotool type abc
xdotool key Return Tab
expect_focused_box 212 "Fahrenheit after Enter on abc in Celsius"
xdotool key shift+Tab
expect_focused_box abc "Celsius after Enter on abc"
program_has_ended && fail "Enter on abc ended the program"
pass "Enter on abc leaves the program running"

xdotool mousemove --window "$window" "${exit_button_centre[@]}" click 1
expect_end 0 "Clicking Exit"

# Comma locale: convert, leave by closing the window.
start_program de_DE.UTF-8
xdotool type 36,6
xdotool key Return Tab
expect_focused_box 97,88 "Fahrenheit for 36,6 Celsius"
xdotool key Tab
expect_focused_box 309,75 "Kelvin for 36,6 Celsius"

"$close_window" "$window" || fail "could not ask the window to close"
expect_end 0 "Closing the window"
