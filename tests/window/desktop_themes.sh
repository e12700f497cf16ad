#!/usr/bin/env bash
# The real zolva101 on a virtual X display under GTK's Adwaita theme, dark and light, which Qt
# follows through its GTK platform theme. After a conversion in every group, a picture of the
# window must show each text dark on its listed background: no desktop text colour reaches it.
# The program meets a private session bus with no portal on it, so no contrast preference of the
# machine's own desktop reaches it.
# Usage: desktop_themes.sh PATH-OF-zolva101 PATH-OF-session_bus.conf
set -euo pipefail

program=$1
bus_config=$2
title='Zolvani Version 1.01'
exit_button_centre=(528 224)  # the button's middle, in window coordinates

source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window_areas.sh"

for tool in xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages xdotool and imagemagick)"
done

cleanup() {
    end_program
    session_end
}
trap cleanup EXIT
work=$session_work

start_xvfb
start_session_bus "$bus_config"

# The converted numbers are painted once the last box of the Volume group shows a text, in
# whatever colour.
picture_shows_conversions() {
    import -window "$window" "$picture" 2>/dev/null || return 1
    [ "$(convert "$picture" -crop 43x13+275+267 -format '%k' info:)" -gt 1 ]
}

check_theme() {  # GTK theme, brightest channel of the Volume frame's etched edge under it
    local theme=$1 edge_brightest=$2
    picture=$work/${theme/:/-}.png
    # The pointer off the window, or the button shows itself hovered, lighter than its white.
    xdotool mousemove 0 0
    QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme LC_ALL=en_US.UTF-8 "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    poll 30 find_window || {
        cat "$work/program.log" "$work/xvfb.log" >&2
        fail "$theme: the window did not appear"
    }
    timeout 10 xdotool windowfocus --sync "$window" || fail "$theme: the window did not take the keyboard focus"

    convert_in_each_group 100
    poll 10 picture_shows_conversions || fail "$theme: no converted numbers were painted"

    # Whether the theme took hold: the frames' etched edges keep the desktop's shades, white
    # under the light theme and dark grey under the dark one.
    local edge
    edge=$(area_pixels "$picture" 392 186 1 10 | tr ' ' '\n' | sort -n | tail -n 1)
    [ "$edge" -eq "$edge_brightest" ] || fail "$theme: the desktop theme did not take hold, etched edge" \
        "$edge (Debian packages qt6-gtk-platformtheme and gnome-themes-extra)"

    expect_dark_text "$picture" "$theme" listed
    pass "$theme: every text is dark on its listed background"

    end_with_exit "$theme"
}

check_theme Adwaita:dark 128
check_theme Adwaita 255
