#!/usr/bin/env bash
# The real zolva101.exe under wine64 on a virtual X display, typed into with xdotool; the boxes are
# read back by window_probe.exe in the same Wine prefix, through the Windows API.
# Usage: end_to_end.sh PREFIX zolva101.exe window_probe.exe
set -euo pipefail

prefix=$1
program=$2
probe=$3
title='Zolvani Version 1.01'
exit_button_centre=(528 224)  # the button's middle, in client coordinates at 96 dots per inch

source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

command -v xdotool >/dev/null || fail "xdotool is missing (Debian package xdotool)"

cleanup() {
    wine_prefix_end
    session_end
}
trap cleanup EXIT
work=$session_work

start_xvfb
wine_prefix_start "$prefix"

start_program() {  # locale, arguments
    LANG=$1 LC_ALL=$1 "$wine64" "$program" "${@:2}" >"$work/program.log" 2>&1 &
    program_pid=$!
    poll 60 find_window || {
        cat "$work/program.log" >&2
        fail "the window did not appear"
    }
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
    pass "zolva101.exe shows its window in $1"
}

# Each box as "label<TAB>text", in tab order.
boxes() { "$wine64" "$probe" boxes 2>/dev/null | tr -d '\r'; }

box_text() { boxes | grep -F "$1"$'\t' | head -n 1 | cut -f 2; }
box_reads() { [ "$(box_text "$1")" = "$2" ]; }

# The keys typed before may still be on their way to the window: wait a while for the text.
expect_box() {  # label, text
    poll 10 box_reads "$1" "$2" || fail "$1 box: expected '$2', read '$(box_text "$1")'"
    pass "$1 reads $2"
}

expect_end() {  # what
    poll 15 program_has_ended || fail "$1 did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "$1 ended the program with status $status, not 0"
    pass "$1 ends the program with status 0"
}

# Screen readers name each box after the label just ahead of it.
start_program en_US.UTF-8 /? -platform offscreen
[ "$(boxes | cut -f 1 | tr '\n' ' ')" = "Celsius Fahrenheit Kelvin Meters Centimeters Millimeters Kilograms Grams Pounds Liters Milliliters " ] ||
    fail "the boxes are not each named after their label: $(boxes | cut -f 1 | tr '\n' ' ')"
pass "each box follows its label, in tab order; arguments were ignored"

# "." locale: convert, survive bad text, leave through Exit.
xdotool type 100
xdotool key Return
expect_box Celsius 100
expect_box Fahrenheit 212
expect_box Kelvin 373.15

xdotool key End shift+Home
xdotool type abc
xdotool key Return
expect_box Celsius abc
expect_box Fahrenheit 212
sleep 1
program_has_ended && fail "Enter on abc ended the program"
pass "Enter on abc leaves the program running"

xdotool mousemove --window "$window" "${exit_button_centre[@]}" click 1
expect_end "Clicking Exit"

# Comma locale: convert, leave with Alt+F4.
start_program de_DE.UTF-8
xdotool type 36,6
xdotool key Return
expect_box Fahrenheit 97,88
expect_box Kelvin 309,75
xdotool key alt+F4
expect_end "Alt+F4"

# A close request, as the title bar's close button sends it.
start_program en_US.UTF-8
"$wine64" "$probe" close || fail "could not ask the window to close"
expect_end "Closing the window"
