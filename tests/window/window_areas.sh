# Sourced by the tests that read the real window's colours from a picture of it (ImageMagick).

# Types one conversion into each group, from the first box of each, starting in Celsius with the
# text $1 (the focus must be there): Tab passes the group's other two boxes. The focus ends in
# the Volume group's first box.
convert_in_each_group() {  # text for Celsius
    xdotool type "$1"
    xdotool key Return Tab Tab Tab
    local group
    for group in Length Mass Volume; do
        xdotool type 1
        xdotool key Return
        [ "$group" = Volume ] || xdotool key Tab Tab Tab
    done
}

# Where each control shows its text, in window pixels, clear of borders, focus frames and the
# controls that lie over it, and the background it stands on: name, left, top, width, height, its
# listed background as RRGGBB, and under higher contrast its pair of the desktop palette (window,
# box or button; window-text for a line in the window pair's text colour). The button's white is
# shaded by the style to fefefe at its lightest.
text_areas=(
    "exit 494 206 69 37 fefefe button"
    "Frame1-caption 9 25 30 16 0000ff window"
    "Frame2-caption 209 25 30 16 00ff00 window"
    "Frame3-caption 433 25 30 16 c0c0ff window"
    "Frame4-caption 201 185 30 16 808000 window"
    "Label1 88 0 433 24 ff0000 window"
    "Label2 25 57 44 16 ffff00 window"
    "Label3 8 88 63 16 ffff80 window"
    "Label4 32 120 36 16 ff00ff window"
    "Label6 208 88 71 16 00ffff window"
    "Label7 216 120 64 16 ffffc0 window"
    "Label8 240 56 41 16 c0ffff window"
    "kilogr 440 56 60 16 800080 window"
    "gram 456 80 40 16 80ffff window"
    "Pounds 456 104 46 16 008080 window"
    "txtLiters 216 224 32 16 c0c0c0 window"
    "txtMilliter 200 264 51 16 ff0000 window"
    "TxtCels 115 59 43 15 ffff00 box"
    "TxtFahr 115 91 43 15 ffff80 box"
    "TxtKel 115 123 43 15 ff00ff box"
    "txtMeters 323 59 51 13 c0ffff box"
    "txtCentim 323 91 51 13 00ffff box"
    "txtMillim 323 123 51 13 ffffc0 box"
    "txtkilogr 547 59 43 13 800080 box"
    "txtgram 547 83 43 13 80ffff box"
    "txtpounds 547 107 43 13 008080 box"
    "txtliter 275 227 43 13 c0c0c0 box"
    "txtmillit 275 267 43 13 ff0000 box"
    # The left edge of the line that borders Label2: in the text colour all along.
    "Label2-border 24 57 1 16 000000 window-text"
)

# The brightest red, green and blue found in an area of the picture, as three numbers 0 to 255.
area_pixels() {  # picture, left, top, width, height
    convert "$1" -crop "$4x$5+$2+$3" +repage \
        -format '%[fx:round(255*maxima.r)] %[fx:round(255*maxima.g)] %[fx:round(255*maxima.b)]' info:
}

# Each area of text_areas as its pixels show it, all in one run of ImageMagick: a line for each
# area: its name, then the brightest red, green and blue found in it, then after a comma the
# darkest pixel's brightest channel, each 0 to 255.
measure_areas() {  # picture
    local area name left top width height steps=()
    for area in "${text_areas[@]}"; do
        read -r name left top width height _ <<<"$area"
        steps+=('(' +clone -crop "${width}x$height+$left+$top" +repage
            -print "$name %[fx:round(255*maxima.r)] %[fx:round(255*maxima.g)] %[fx:round(255*maxima.b)],"
            -separate -evaluate-sequence max -print '%[fx:round(255*minima)]\n' +delete ')')
    done
    convert "$1" "${steps[@]}" null:
}

# Prints the first area of the picture that does not show dark text on its background, the
# brightest colour in it (the listed backgrounds, or under higher contrast the backgrounds of the
# pairs given), and what it shows instead; prints nothing where every area does.
dark_text_problem() {  # picture, listed | "WINDOW BOX BUTTON WINDOW-TEXT" as RRGGBB
    local picture=$1 area name left top width height listed pair background darkest
    local -A pairs=() measured=()
    if [ "$2" != listed ]; then
        read -r "pairs[window]" "pairs[box]" "pairs[button]" "pairs[window-text]" <<<"$2"
    fi
    local line
    while read -r name line; do
        measured[$name]=$line
    done < <(measure_areas "$picture")
    for area in "${text_areas[@]}"; do
        read -r name left top width height listed pair <<<"$area"
        background=${pairs[$pair]:-$listed}
        local expected=($((16#${background:0:2})) $((16#${background:2:2})) $((16#${background:4:2})))
        local brightest=()
        IFS=' ,' read -r "brightest[0]" "brightest[1]" "brightest[2]" darkest <<<"${measured[$name]:-}"
        [ -n "$darkest" ] || { echo "$name could not be measured in $picture"; return; }
        [ "$darkest" -le 32 ] || { echo "$name has no dark text, its darkest pixel reaches $darkest"; return; }
        # Dark text only darkens: the background stays the brightest colour in the area.
        local channel
        for channel in 0 1 2; do
            [ "${brightest[channel]}" -le "${expected[channel]}" ] ||
                { echo "$name shows light text, ${brightest[*]} on $background"; return; }
            [ "${brightest[channel]}" -eq "${expected[channel]}" ] ||
                { echo "$name does not show its background $background, brightest ${brightest[*]}"; return; }
        done
    done
}

# Fails unless each area of the picture shows dark text on its background (dark_text_problem).
expect_dark_text() {  # picture, what, listed | "WINDOW BOX BUTTON WINDOW-TEXT" as RRGGBB
    local problem
    problem=$(dark_text_problem "$1" "$3")
    [ -z "$problem" ] || fail "$2: $problem"
}

# Clicks Exit ($exit_button_centre in $window) and sees the program ($program_pid) end with
# status 0; $1 names the run in the messages.
end_with_exit() {  # what
    xdotool mousemove --window "$window" "${exit_button_centre[@]}" click 1
    poll 15 program_has_ended || fail "$1: clicking Exit did not end the program"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "$1: the program ended with status $status"; }
    pass "$1: Exit ends the program with status 0"
}
