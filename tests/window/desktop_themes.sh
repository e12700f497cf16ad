#!/usr/bin/env bash
# The real zolva101 on a virtual X display under GTK's Adwaita theme, dark and light, which Qt
# follows through its GTK platform theme. After a conversion in every group, a picture of the
# window must show each text dark on its listed background: no desktop text colour reaches it.
# Usage: desktop_themes.sh PATH-OF-zolva101
set -euo pipefail

program=$1
title='Zolvani Version 1.01'
exit_button_centre=(528 224)  # the button's middle, in window coordinates

source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"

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

# Where each control shows its text, in window pixels, clear of borders, focus frames and the
# controls that lie over it, and the background it stands on: name, left, top, width, height,
# background as RRGGBB. The button's white is shaded by the style to fefefe at its lightest.
text_areas=(
    "exit 494 206 69 37 fefefe"
    "Frame1-caption 9 25 30 16 0000ff"
    "Frame2-caption 209 25 30 16 00ff00"
    "Frame3-caption 433 25 30 16 c0c0ff"
    "Frame4-caption 201 185 30 16 808000"
    "Label1 88 0 433 24 ff0000"
    "Label2 25 57 44 16 ffff00"
    "Label3 8 88 63 16 ffff80"
    "Label4 32 120 36 16 ff00ff"
    "Label6 208 88 71 16 00ffff"
    "Label7 216 120 64 16 ffffc0"
    "Label8 240 56 41 16 c0ffff"
    "kilogr 440 56 60 16 800080"
    "gram 456 80 40 16 80ffff"
    "Pounds 456 104 46 16 008080"
    "txtLiters 216 224 32 16 c0c0c0"
    "txtMilliter 200 264 51 16 ff0000"
    "TxtCels 115 59 43 15 ffff00"
    "TxtFahr 115 91 43 15 ffff80"
    "TxtKel 115 123 43 15 ff00ff"
    "txtMeters 323 59 51 13 c0ffff"
    "txtCentim 323 91 51 13 00ffff"
    "txtMillim 323 123 51 13 ffffc0"
    "txtkilogr 547 59 43 13 800080"
    "txtgram 547 83 43 13 80ffff"
    "txtpounds 547 107 43 13 008080"
    "txtliter 275 227 43 13 c0c0c0"
    "txtmillit 275 267 43 13 ff0000"
    # The left edge of the line that borders Label2: black all along.
    "Label2-border 24 57 1 16 000000"
)

# The area's pixels as three numbers 0 to 255: "min" gives the darkest pixel's brightest channel,
# "max" the brightest red, green and blue found in it.
area_pixels() {  # picture, left, top, width, height, min|max
    local format='%[fx:round(255*maxima.r)] %[fx:round(255*maxima.g)] %[fx:round(255*maxima.b)]'
    local crop=("$1" -crop "$4x$5+$2+$3" +repage)
    if [ "$6" = min ]; then
        convert "${crop[@]}" -separate -evaluate-sequence max -format '%[fx:round(255*minima)]' info:
    else
        convert "${crop[@]}" -format "$format" info:
    fi
}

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

    # One conversion in each group, from the first box of each: Tab passes the group's other two.
    xdotool type 100
    xdotool key Return Tab Tab Tab
    for group in Length Mass Volume; do
        xdotool type 1
        xdotool key Return
        [ "$group" = Volume ] || xdotool key Tab Tab Tab
    done
    poll 10 picture_shows_conversions || fail "$theme: no converted numbers were painted"

    # Whether the theme took hold: the frames' etched edges keep the desktop's shades, white
    # under the light theme and dark grey under the dark one.
    local edge
    edge=$(area_pixels "$picture" 392 186 1 10 max | tr ' ' '\n' | sort -n | tail -n 1)
    [ "$edge" -eq "$edge_brightest" ] || fail "$theme: the desktop theme did not take hold, etched edge" \
        "$edge (Debian packages qt6-gtk-platformtheme and gnome-themes-extra)"

    local area name left top width height background darkest brightest
    for area in "${text_areas[@]}"; do
        read -r name left top width height background <<<"$area"
        local expected=($((16#${background:0:2})) $((16#${background:2:2})) $((16#${background:4:2})))
        darkest=$(area_pixels "$picture" "$left" "$top" "$width" "$height" min)
        read -r -a brightest <<<"$(area_pixels "$picture" "$left" "$top" "$width" "$height" max)"
        [ "$darkest" -le 32 ] || fail "$theme: $name has no dark text, its darkest pixel reaches $darkest"
        # Dark text only darkens: the background stays the brightest colour in the area.
        local channel
        for channel in 0 1 2; do
            [ "${brightest[channel]}" -le "${expected[channel]}" ] ||
                fail "$theme: $name shows light text, ${brightest[*]} on $background"
            [ "${brightest[channel]}" -eq "${expected[channel]}" ] ||
                fail "$theme: $name does not show its background $background, brightest ${brightest[*]}"
        done
    done
    pass "$theme: every text is dark on its listed background"

    xdotool mousemove --window "$window" "${exit_button_centre[@]}" click 1
    poll 15 program_has_ended || fail "$theme: clicking Exit did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "$theme: the program ended with status $status"; }
    pass "$theme: Exit ends the program with status 0"
}

check_theme Adwaita:dark 128
check_theme Adwaita 255
