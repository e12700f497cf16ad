#!/usr/bin/env bash
# The real zolva101 on a virtual X display following the desktop's contrast preference: a private
# session bus, with test_portal standing in for the desktop's Settings portal. Under higher
# contrast every control shows the desktop palette's pairs (Qt's own palette here, with no
# platform theme: window and button #efefef, boxes #ffffff, black text); a switch of the setting
# repaints the window at once, with no key or mouse event, both ways.
# Usage: desktop_contrast.sh PATH-OF-zolva101 PATH-OF-test_portal PATH-OF-session_bus.conf
set -euo pipefail

program=$1
portal=$2
bus_config=$3
title='Zolvani Version 1.01'
exit_button_centre=(528 224)  # the button's middle, in window coordinates
# Under higher contrast: the backgrounds of the window, box and button pairs, and the window
# pair's text colour.
contrast_pairs="efefef ffffff efefef 000000"

source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_areas.sh"

for tool in xdotool import convert dbus-send; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages xdotool, imagemagick and dbus)"
done

portal_pid=""
end_portal() {
    if [ -n "$portal_pid" ]; then
        kill "$portal_pid" 2>/dev/null || true
        wait "$portal_pid" 2>/dev/null || true
        portal_pid=""
    fi
}
cleanup() {
    end_program
    end_portal
    session_end
}
trap cleanup EXIT
work=$session_work

start_xvfb
start_session_bus "$bus_config"
unset QT_QPA_PLATFORMTHEME GTK_THEME

start_portal() {  # test_portal's arguments
    "$portal" "$@" >"$work/portal.log" 2>&1 &
    portal_pid=$!
    portal_ready() { grep -qx ready "$work/portal.log"; }
    poll 30 portal_ready || { cat "$work/portal.log" >&2; fail "test_portal $* did not get ready"; }
}

change_setting() {  # namespace, key, value as dbus-send writes it (uint32:1, boolean:true)
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
        org.zolvani.TestPortal.Change "string:$1" "string:$2" "variant:$3" >/dev/null ||
        fail "the test portal did not take $1 $2 $3"
}

start_program() {  # locale, what to type into Celsius
    xdotool mousemove 0 0
    LC_ALL=$1 "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    poll 30 find_window || { cat "$work/program.log" >&2; fail "$1: the window did not appear"; }
    timeout 10 xdotool windowfocus --sync "$window" || fail "$1: the window did not take the keyboard focus"
    convert_in_each_group "$2"
    # On to Exit, so that no text cursor lies over a box's text.
    xdotool key Tab Tab
}

# Whether the picture shows the window's ground, in the empty area below Temperature, as $1 and
# the last box of the Volume group with its converted number.
picture=$work/window.png
picture_shows() {  # RRGGBB
    import -window "$window" "$picture" 2>/dev/null || return 1
    [ "$(convert "$picture" -format '%[hex:p{30,250}]' info:)" = "${1^^}" ] &&
        [ "$(convert "$picture" -crop 43x13+275+267 -format '%k' info:)" -gt 1 ]
}

# Whether a new picture shows the ground as $1 and every control's text dark on its background as
# $2 (listed, or the pairs). The keys that start_program sends last move the focus through the
# Volume group's last box, which shows its text selected while it has the focus: a picture taken
# before the program has handled them all is not yet the settled window.
settled_as() {  # RRGGBB, listed | pairs
    picture_shows "$1" && [ -z "$(dark_text_problem "$picture" "$2")" ]
}

expect_settled() {  # what, RRGGBB, listed | pairs, what the ground shows
    poll 10 settled_as "$2" "$3" && return
    picture_shows "$2" || fail "$1: the window does not show $4"
    expect_dark_text "$picture" "$1" "$3"
}

expect_contrast() {  # what
    expect_settled "$1" efefef "$contrast_pairs" "the desktop palette"
    # The frames' edges: a flat line in the text colour, here the Volume frame's right edge.
    [ "$(area_pixels "$picture" 424 200 1 100)" = "0 0 0" ] || fail "$1: the Volume frame's edge is not black"
    pass "$1: every control shows the desktop palette's pairs"
}

expect_listed() {  # what
    expect_settled "$1" 000000 listed "its own black ground"
    pass "$1: every control shows its listed colours"
}

# "." locale: contrast at start, then turned off and on again while the window is open.
start_portal --contrast 1
start_program en_US.UTF-8 100
expect_contrast "contrast 1 at start"
change_setting org.freedesktop.appearance contrast uint32:0
expect_listed "contrast turned off"
change_setting org.freedesktop.appearance contrast uint32:1
expect_contrast "contrast turned on again"
end_with_exit "contrast"
end_portal

# "," locale: a portal with GNOME's older key alone, switched on while the window is open.
start_portal --gnome-high-contrast false
start_program de_DE.UTF-8 36,6
expect_listed "GNOME's key off at start"
change_setting org.gnome.desktop.a11y.interface high-contrast boolean:true
expect_contrast "GNOME's key turned on"
end_with_exit "GNOME's key"
end_portal

# No portal on the bus: the listed colours.
start_program en_US.UTF-8 100
expect_listed "no portal"
end_with_exit "no portal"
