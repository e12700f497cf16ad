#!/usr/bin/env bash
# headers_and_imports.sh OBJDUMP EXE ARCH: EXE is a PE program for ARCH (x86_64 or i686) with the
# Windows GUI subsystem, and imports from Windows' own DLLs alone, so that it runs from an
# unpacked zip with nothing installed beside it.
set -euo pipefail
objdump=$1 exe=$2 arch=$3

case $arch in
x86_64) format=pei-x86-64 magic=020b ;;  # PE32+
i686) format=pei-i386 magic=010b ;;      # PE32
*) echo "unknown architecture $arch" >&2; exit 2 ;;
esac

# The DLLs every Windows installation has, which the program may import from.
windows_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll \
ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll "

status=0
fail() { echo "FAIL: $*"; status=1; }

file_header=$("$objdump" -f "$exe")
headers=$("$objdump" -p "$exe")
grep -q "file format $format\$" <<<"$file_header" || fail "not $format: $(grep 'file format' <<<"$file_header")"
field() { awk -v name="$1" '$1 == name { print $2; exit }' <<<"$headers"; }
[ "$(field Magic)" = "$magic" ] || fail "optional header magic $(field Magic), not $magic"
[ "$(field Subsystem)" = 00000002 ] || fail "subsystem $(field Subsystem), not 2 (Windows GUI)"

imports=$(awk '/DLL Name:/ { print tolower($3) }' <<<"$headers")
for dll in kernel32.dll user32.dll; do
    grep -qx "$dll" <<<"$imports" || fail "imports nothing from $dll: no import table read?"
done
for dll in $imports; do
    [[ $windows_dlls == *" $dll "* ]] || fail "imports $dll, which Windows does not have"
done
echo "$(grep -o "file format .*" <<<"$file_header"), subsystem $(field Subsystem), imports: $(tr "\n" " " <<<"$imports")"
exit $status
