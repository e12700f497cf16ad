# Sourced by the tests that run Windows programs: a Wine prefix of the test's own, set up without a
# display (so no first-run window appears), quiet, and ended with the test: wine_prefix_end stops
# only this prefix's wineserver and the programs in it.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"

wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine64" ] || fail "$wine64 is missing (Debian package wine64)"
export WINEDEBUG=-all

wine_prefix_start() {  # prefix folder
    export WINEPREFIX=$1
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        DISPLAY= timeout 120 "$wine64" wineboot --init >/dev/null 2>&1 || fail "could not set up the Wine prefix $WINEPREFIX"
        # With no window manager on the display, Wine would wait two seconds for one each time a
        # window goes away; windows that no manager looks after go at once.
        DISPLAY= "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
            fail "could not set up the Wine prefix $WINEPREFIX"
        timeout 60 "$wineserver" -w || true
    fi
}

wine_prefix_end() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$wineserver" -k 2>/dev/null || true
    fi
}
