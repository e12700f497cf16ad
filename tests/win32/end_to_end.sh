#!/usr/bin/env bash
# The real zolva101.exe under wine64 on a virtual X display, typed into with xdotool; the boxes are
# read back by window_probe.exe in the same Wine prefix, through the Windows API.
# Usage: end_to_end.sh PREFIX zolva101.exe window_probe.exe
set -euo pipefail

prefix=$1
program=$2
probe=$3

source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_driver.sh"

cleanup() {
    wine_prefix_end
    session_end
}
trap cleanup EXIT
work=$session_work

start_xvfb
wine_prefix_start "$prefix"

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
# The window takes its keys in order: a key typed after Enter shows once Enter has been handled.
xdotool key End
xdotool type d
celsius_shows_key_after_enter() { program_has_ended || box_reads Celsius abcd; }
poll 10 celsius_shows_key_after_enter || fail "Celsius box: expected 'abcd', read '$(box_text Celsius)'"
program_has_ended && fail "Enter on abc ended the program"
expect_box Fahrenheit 212
pass "Enter on abc leaves the program running"

click_exit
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
