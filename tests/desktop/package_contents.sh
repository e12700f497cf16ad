#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` builds: exactly the installed files, in Debian's paths,
# and control fields that let apt install it and a desktop show it.
# Usage: package_contents.sh PACKAGE-FOLDER DESKTOP-ID VERSION DESCRIPTION
set -euo pipefail

id=$2
version=$3
description=$4
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT
deb=$(echo "$1"/zolvani_*.deb)
[ -f "$deb" ] || fail "no one package zolvani_*.deb in $1"

# Files only, each with its mode: the program executable, the data read-only.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort -k 2 >"$session_work/files"
sort -k 2 >"$session_work/expected" <<EOF2
-rwxr-xr-x ./usr/bin/zolva101
-rw-r--r-- ./usr/share/applications/$id.desktop
-rw-r--r-- ./usr/share/doc/zolvani/changelog.gz
-rw-r--r-- ./usr/share/doc/zolvani/copyright
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/16x16/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/$id.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/$id.png
-rw-r--r-- ./usr/share/man/man1/zolva101.1.gz
-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml
EOF2
diff -u "$session_work/expected" "$session_work/files" >&2 || fail "the package holds other files than expected"
pass "the package holds the program, its desktop entry, icons, metainfo, manual page, copyright and changelog"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {  # name, expected value
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', not '$2'"
    pass "$1: $2"
}
expect_field Package zolvani
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section utils

# The description: a one-line synopsis, then the version record's text as the long description,
# in lines that Debian's tools show as they stand (at most 80 characters).
dpkg-deb -I "$deb" >"$session_work/info"
grep -qxE ' Description: [A-Z][^.]{10,79}' "$session_work/info" || fail "no one-line synopsis: $(field Description | head -n 1)"
field Description | tail -n +2 >"$session_work/long"
long_text=$(sed 's/^ //' "$session_work/long" | tr '\n' ' ')
[ "${long_text% }" = "$description" ] || fail "the long description is not the version record's: ${long_text% }"
! grep -qE '^.{81}' "$session_work/long" || fail "a line of the long description is longer than 80 characters"
pass "the description has a synopsis and a long text in short lines"
grep -qE '^ Maintainer: .+ <.+@.+>$' "$session_work/info" || fail "no maintainer with an address"
pass "Maintainer: $(field Maintainer)"

# Computed from the libraries zolva101 links (QtDBus for the desktop's settings portal), plus the
# platform plugins Qt loads at run time.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6dbus6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done
pass "Depends: $depends"
[[ "$(field Recommends)" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
pass "Recommends: $(field Recommends)"
