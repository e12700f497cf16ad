#!/usr/bin/env bash
# The MSI under wine64, as a user without administrator rights installs it: silently, then the
# installed zolva101.exe converts 100 °C, then a later version, whose exe differs, goes over it and
# its exe takes the place of the earlier one, then it is removed, leaving nothing of it behind: no
# file, folder, shortcut or registry key.
# Usage: install_upgrade_remove.sh PREFIX MSI VERSION LATER-MSI LATER-VERSION SHIPPED-EXE LATER-EXE ICON
#                                  window_probe.exe shortcut_probe.exe
set -euo pipefail
prefix=$1 msi=$2 version=$3 later_msi=$4 later_version=$5 shipped_exe=$6 later_exe=$7 icon=$8 probe=$9
shortcut_probe=${10}

source "$(dirname "${BASH_SOURCE[0]}")/../win32/wine_prefix.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../win32/program_driver.sh"
cleanup() {
    end_program
    wine_prefix_end
    session_end
}
trap cleanup EXIT
work=$session_work
# Wine would copy each Start-menu shortcut into this machine's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

start_xvfb
rm -rf "$prefix"  # a prefix that an earlier run left would hide what this one leaves behind
wine_prefix_start "$prefix"

windows_path() { "$wine64" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { "$wine64" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
local_app_data=$(windows_path LOCALAPPDATA)
start_menu="$(windows_path APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
install_dir="$local_app_data\\Programs\\Zolvani"
installed_exe="$install_dir\\zolva101.exe"
shortcut="$start_menu\\Zolvani.lnk"
programs_dir=$(unix_path "$local_app_data\\Programs")
[ -n "$programs_dir" ] || fail "no folder for %LOCALAPPDATA%\\Programs"

# What the prefix holds before: every file and folder, and the registry.
settle() { "$wineserver" -w; }  # the registry reaches its files once Wine has ended
snapshot() {  # name
    settle
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$work/files-$1"
}
snapshot before

msiexec() {  # what to say, arguments
    local what=$1 status=0
    shift
    "$wine64" msiexec "$@" >"$work/msiexec.log" 2>&1 || status=$?
    [ $status -eq 0 ] || { cat "$work/msiexec.log" >&2; fail "msiexec $* ended with status $status"; }
    settle  # Windows Installer's own processes too
    pass "$what: msiexec $* ends with status 0"
}

# The uninstall entries named Zolvani, as "hive-path<TAB>value name<TAB>data" lines; Windows
# Installer keeps a per-user product's entry under HKLM in Wine, under HKCU in Windows. A hive
# without the key holds no entry.
uninstall_values() {
    local hive
    for hive in HKLM HKCU; do
        { "$wine64" reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true; } | tr -d '\r' |
            awk '/^HKEY_/ { key = $0; next }
                 /^    [^ ]/ { sub(/^    /, ""); split($0, field, /    /); print key "\t" field[1] "\t" field[3] }'
    done
}
zolvani_entries() { uninstall_values | awk -F'\t' '$2 == "DisplayName" && $3 == "Zolvani" { print $1 }'; }
entry_value() { uninstall_values | awk -F'\t' -v key="$1" -v name="$2" '$1 == key && $2 == name { print $3 }'; }

# Windows Installer writes a product's code into the registry as its "packed" form: the first three
# groups reversed, and the two digits of each later byte swapped.
packed() {
    local hex=${1//[\{\}-]/} out="" i
    out=$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")
    for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
    echo "$out"
}

expect_installed() {  # version, the exe its package holds
    local file installed_files
    file=$(unix_path "$installed_exe")
    cmp -s "$file" "$2" || fail "$installed_exe is not $1's zolva101.exe, $2"
    installed_files=$(cd "$(dirname "$file")" && LC_ALL=C ls -A)
    [ "$installed_files" = "$(printf '%s\n' LICENSE README.txt zolva101.exe)" ] ||
        fail "$install_dir holds: $installed_files"
    pass "$installed_exe is $1's exe, with README.txt and LICENSE beside it"

    # The shortcut starts the installed exe in its folder, with the icon.
    "$wine64" "$shortcut_probe" "$shortcut" 2>/dev/null | tr -d '\r' >"$work/shortcut" || fail "no shortcut $shortcut"
    grep -qxF "target	$installed_exe" "$work/shortcut" || fail "the shortcut's target: $(cat "$work/shortcut")"
    grep -qxF "directory	$install_dir\\" "$work/shortcut" || fail "the shortcut's folder: $(cat "$work/shortcut")"
    grep -qx "description	Zolvani allows users .*" "$work/shortcut" || fail "the shortcut's description: $(cat "$work/shortcut")"
    local shortcut_icon
    shortcut_icon=$(sed -n 's/^icon\t\(.*\),0$/\1/p' "$work/shortcut")
    [ -n "$shortcut_icon" ] && cmp -s "$(unix_path "$shortcut_icon")" "$icon" || fail "the shortcut's icon: $(grep ^icon "$work/shortcut")"
    pass "Start menu: Zolvani.lnk starts $installed_exe in $install_dir, with the icon"

    # One entry in Add/Remove Programs: name, version, publisher, no Modify; its icon is the
    # product's icon that Windows Installer keeps.
    local entries
    entries=$(zolvani_entries)
    [ "$(grep -c . <<<"$entries")" -eq 1 ] || fail "not one uninstall entry named Zolvani: ${entries:-none}"
    entry=$entries
    [ "$(entry_value "$entry" DisplayVersion)" = "$1" ] || fail "DisplayVersion is '$(entry_value "$entry" DisplayVersion)', not $1"
    [ "$(entry_value "$entry" Publisher)" = None ] || fail "Publisher is '$(entry_value "$entry" Publisher)'"
    [ "$(entry_value "$entry" NoModify)" = 0x1 ] || fail "NoModify is '$(entry_value "$entry" NoModify)'"
    product_code=${entry##*\\}
    [ "$(entry_value "$entry" UninstallString)" = "MsiExec.exe /X$product_code" ] ||
        fail "UninstallString is '$(entry_value "$entry" UninstallString)'"
    local product_icon
    product_icon=$("$wine64" reg query "HKCU\\Software\\Microsoft\\Installer\\Products\\$(packed "$product_code")" /v ProductIcon 2>/dev/null |
        tr -d '\r' | sed -n 's/^    ProductIcon    REG_SZ    //p')
    [ -n "$product_icon" ] && cmp -s "$(unix_path "$product_icon")" "$icon" || fail "the product's icon: '$product_icon'"
    pass "one uninstall entry, $product_code: Zolvani $1, publisher None, with the icon"
}

# Install, and the installed program converts.
msiexec "install $version" /i "$msi" /qn
expect_installed "$version" "$shipped_exe"
first_code=$product_code

program=$(unix_path "$installed_exe")
start_program en_US.UTF-8
xdotool type 100
xdotool key Return
expect_box Celsius 100
expect_box Fahrenheit 212
expect_box Kelvin 373.15
click_exit
expect_end "Clicking Exit"

# A later version replaces it in place: its exe, not the earlier one, is the one installed.
! cmp -s "$shipped_exe" "$later_exe" || fail "$later_version's exe is $version's: the upgrade would show nothing"
msiexec "install $later_version over $version" /i "$later_msi" /qn
expect_installed "$later_version" "$later_exe"
[ "$product_code" != "$first_code" ] || fail "the later version has the same product code"
[ -z "$(entry_value "$(sed 's/{.*}$//' <<<"$entry")$first_code" DisplayName)" ] || fail "$version's entry is still there"
pass "$version's entry is gone"

# Removed, nothing of it stays.
msiexec "remove" /x "$later_msi" /qn
[ -z "$(zolvani_entries)" ] || fail "an uninstall entry remains: $(zolvani_entries)"
[ ! -e "$programs_dir" ] || fail "$(find "$programs_dir") remains"
[ ! -e "$(unix_path "$shortcut")" ] || fail "the shortcut remains"
pass "the program, its folder, %LOCALAPPDATA%\\Programs, the shortcut and the entry are gone"

snapshot after
# Windows Installer's own folders, for the packages and the icons it keeps, stay, empty, as they are
# in every Windows.
new_files=$(LC_ALL=C comm -13 "$work/files-before" "$work/files-after" |
    grep -v -x -e '\./windows/Installer' -e '\./users/[^/]*/AppData/Roaming/Microsoft/Installer' || true)
[ -z "$new_files" ] || fail "left behind: $new_files"
pass "no file or folder left behind"

settle
for code in "$first_code" "$product_code" "{5E0D2A9B-7C41-4F3E-A8B6-1D92C4F07A35}"; do
    for name in "${code//[\{\}]/}" "$(packed "$code")"; do
        ! grep -qiF "$name" "$WINEPREFIX"/*.reg || fail "the registry still names $name: $(grep -iF "$name" "$WINEPREFIX"/*.reg | head -n 3)"
    done
done
! grep -qi zolvani "$WINEPREFIX"/*.reg || fail "the registry still names Zolvani: $(grep -i zolvani "$WINEPREFIX"/*.reg | head -n 3)"
pass "no registry key or value of it left behind"
