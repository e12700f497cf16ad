# Sourced by the tests that drive a real zolva101.exe under wine64 on a virtual X display: starting
# it, typing into it with xdotool, reading its boxes back through the Windows API with
# window_probe.exe in the same Wine prefix, and seeing it end. Set $program and $probe, start Xvfb
# and the Wine prefix first (wine_prefix.sh), and keep $work for the program's output.
title='Zolvani Version 1.01'
exit_button_centre=(528 224)  # the button's middle, in client coordinates at 96 dots per inch

command -v xdotool >/dev/null || fail "xdotool is missing (Debian package xdotool)"

start_program() {  # locale, arguments
    LANG=$1 LC_ALL=$1 "$wine64" "$program" "${@:2}" >"$work/program.log" 2>&1 &
    program_pid=$!
    poll 60 find_window || {
        cat "$work/program.log" >&2
        fail "the window did not appear"
    }
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the keyboard focus"
    pass "$(basename "$program") shows its window in $1"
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

click_exit() { xdotool mousemove --window "$window" "${exit_button_centre[@]}" click 1; }
