#!/usr/bin/env bash
# The MSI's tables, read with msiinfo (msitools): a per-user package that puts the shipped exe,
# README.txt and LICENSE in %LOCALAPPDATA%\Programs\<product>, with a Start-menu shortcut and the
# icon, replaces earlier versions, and writes nothing else: no registry value, no custom action, no
# service. Each table is compared whole with what it must hold.
# Usage: tables.sh MSI x64|x86 SHIPPED-EXE ICON VERSION README LICENSE
set -euo pipefail
msi=$(realpath "$1") arch=$2 exe=$(realpath "$3") icon=$(realpath "$4") version=$5
readme=$(realpath "$6") license=$(realpath "$7")
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_text.sh"
trap session_end EXIT
command -v msiinfo >/dev/null || fail "msiinfo is missing (Debian package msitools)"
[ -f "$msi" ] || fail "no $msi"

case $arch in
x64) template='x64;1033' component_attributes=256 ;;  # msidbComponentAttributes64bit
x86) template='Intel;1033' component_attributes=0 ;;
*) fail "unknown architecture $arch" ;;
esac
size() { stat -c %s "$1"; }
upgrade_code='{5E0D2A9B-7C41-4F3E-A8B6-1D92C4F07A35}'
guid='\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}'

rows() { msiinfo export "$msi" "$1" | tail -n +4 | tr -d '\r' | LC_ALL=C sort; }

# Summary information: the platform, a package code, compressed files, no elevation asked for.
msiinfo suminfo "$msi" >"$session_work/suminfo"
grep -qxF "Template: $template" "$session_work/suminfo" || fail "template: $(grep Template "$session_work/suminfo")"
grep -qxE "Revision number \(UUID\): $guid" "$session_work/suminfo" || fail "no package code: $(grep Revision "$session_work/suminfo")"
# Word count 10: 2, compressed, and 8, installs without administrator rights.
grep -qxF "Source: 10 (a)" "$session_work/suminfo" || fail "word count: $(grep Source: "$session_work/suminfo")"
pass "summary: $template, a package code, compressed, no administrator rights needed"

# Table name, then its rows, sorted, tab-separated; PRODUCT_CODE and COMPONENT_GUID stand for codes
# checked apart below.
declare -A expected
expected[Property]="ARPNOMODIFY	1
ARPPRODUCTICON	zolva101.ico
Manufacturer	None
ProductCode	PRODUCT_CODE
ProductLanguage	1033
ProductName	Zolvani
ProductVersion	$version
SecureCustomProperties	WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED
UpgradeCode	$upgrade_code"
expected[Directory]="INSTALLDIR	UserProgramFiles	Zolvani
LocalAppDataFolder	TARGETDIR	.
ProgramMenuFolder	TARGETDIR	.
TARGETDIR		SourceDir
UserProgramFiles	LocalAppDataFolder	Programs"
expected[Component]="Documents	COMPONENT_GUID	INSTALLDIR	$component_attributes		README.txt
Program	COMPONENT_GUID	INSTALLDIR	$component_attributes		zolva101.exe
UserProgramFiles	COMPONENT_GUID	UserProgramFiles	$component_attributes		"
expected[FeatureComponents]="Complete	Documents
Complete	Program
Complete	UserProgramFiles"
expected[File]="LICENSE	Documents	LICENSE	$(size "$license")			512	3
README.txt	Documents	README.txt	$(size "$readme")			512	2
zolva101.exe	Program	zolva101.exe	$(size "$exe")			512	1"
expected[Shortcut]="StartMenuShortcut	ProgramMenuFolder	Zolvani	Program	Complete		Zolvani allows users to easily convert a variety of Measurement and Temperature figures.		zolva101.ico			INSTALLDIR				"
expected[RemoveFile]="RemoveInstallDir	Program		INSTALLDIR	2
RemoveUserProgramFiles	UserProgramFiles		UserProgramFiles	2"
# Earlier versions are found and removed; a later one stops the installation.
expected[Upgrade]="$upgrade_code		$version		1		WIX_UPGRADE_DETECTED
$upgrade_code	$version			2		WIX_DOWNGRADE_DETECTED"
expected[LaunchCondition]="NOT WIX_DOWNGRADE_DETECTED	A later version of Zolvani is already installed."
expected[Icon]="zolva101.ico	Icon.zolva101.ico"
# Nothing beyond the files and the shortcut.
for table in Registry CreateFolder CustomAction ServiceInstall ServiceControl Binary; do
    expected[$table]=""
done

for table in $(printf '%s\n' "${!expected[@]}" | sort); do
    rows "$table" | sed -E "s/^(ProductCode\t)$guid$/\1PRODUCT_CODE/; s/^([A-Za-z]+\t)$guid\t/\1COMPONENT_GUID\t/" \
        >"$session_work/found"
    if ! diff -u <(printf '%s' "${expected[$table]}" | LC_ALL=C sort) "$session_work/found" >"$session_work/diff"; then
        cat "$session_work/diff" >&2
        fail "table $table holds other rows than expected"
    fi
    pass "table $table: $(grep -c . "$session_work/found" || true) rows as expected"
done
[ "$(rows Property | awk -F'\t' '$1 == "ALLUSERS"')" = "" ] || fail "ALLUSERS is set: the package would install for all users"

# The files inside, side by side: the exe, README.txt and LICENSE as the zip ships them, and the
# icon the exe carries.
mkdir "$session_work/extracted"
msiextract -C "$session_work/extracted" "$msi" >/dev/null || fail "msiextract could not unpack $msi"
declare -A shipped=([zolva101.exe]=$exe [README.txt]=$readme [LICENSE]=$license)
extracted=$(find "$session_work/extracted" -type f -printf '%P\n' | LC_ALL=C sort)
folder=$(dirname "$(head -n 1 <<<"$extracted")")
[ "$extracted" = "$(printf "%s\n" "${!shipped[@]}" | sed "s|^|$folder/|" | LC_ALL=C sort)" ] ||
    fail "the package holds other files than ${!shipped[*]} in one folder: $extracted"
for name in "${!shipped[@]}"; do
    cmp -s "$session_work/extracted/$folder/$name" "${shipped[$name]}" || fail "the packed $name is not ${shipped[$name]}"
done
faults=$(windows_text_faults "$session_work/extracted/$folder/README.txt")
[ -z "$faults" ] || fail "the packed README.txt is no plain text with Windows line ends: $faults"
pass "the packed zolva101.exe, README.txt and LICENSE are the shipped ones; README.txt has Windows line ends"
(cd "$session_work" && msiinfo extract "$msi" Icon.zolva101.ico >icon) || fail "no icon stream"
cmp -s "$session_work/icon" "$icon" || fail "the packed icon is not $icon"
pass "the shortcut's and Add/Remove Programs' icon is zolva101.ico"
