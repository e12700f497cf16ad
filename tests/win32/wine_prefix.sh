# Sourced by the tests that run Windows programs: a Wine prefix of the test's own, quiet, and ended
# with the test: wine_prefix_end stops only this prefix's wineserver and the programs in it.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"

wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine64" ] || fail "$wine64 is missing (Debian package wine64)"
export WINEDEBUG=-all

# Each run starts from a fresh copy of the build's ready prefix, ZOLVANI_READY_WINE_PREFIX
# (cmake/wine-prefix), or where none is named, of one set up beside it for it alone.
wine_prefix_start() {  # prefix folder
    export WINEPREFIX=$1
    rm -rf "$WINEPREFIX"
    "$(dirname "${BASH_SOURCE[0]}")/../../cmake/wine-prefix" "$WINEPREFIX" "${ZOLVANI_READY_WINE_PREFIX:-$WINEPREFIX.ready}" ||
        fail "could not set up the Wine prefix $WINEPREFIX"
}

wine_prefix_end() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$wineserver" -k 2>/dev/null || true
    fi
}
