#!/usr/bin/env bash
# The MSI built again. From the same files, later and in another time zone, it is the same file: its
# package code, its dates and its cabinet come from its contents and the release's date alone. From
# an exe that differs in one byte, it is another package of the same product: another package code,
# the same product code.
# Usage: built_again.sh FOLDER MSI EXE CMAKE-COMMAND...   (the command builds the MSI, given -DOUTPUT)
set -euo pipefail
folder=$1 msi=$2 exe=$3
shift 3
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT

rm -rf "$folder"
mkdir -p "$folder"
# Usage: build_again NAME [CMAKE OPTION...]: the MSI built into FOLDER/NAME, with the options
# ahead of the command's "-P script".
build_again() {
    local name=$1
    shift
    TZ=Pacific/Kiritimati "${command[@]:0:${#command[@]}-2}" "$@" "-DOUTPUT=$folder/$name" "${command[@]: -2}" ||
        fail "could not build $name"
}
command=("$@")
package_code() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }

same=$(basename "$msi")
build_again "$same"
if ! cmp -s "$msi" "$folder/$same"; then
    diff <(msiinfo suminfo "$msi") <(msiinfo suminfo "$folder/$same") >&2 || true
    fail "$same built again differs from the one built before"
fi
pass "$same built again is the same, byte for byte"

# The exe with one byte more at its end, which Windows ignores.
mkdir "$folder/other"
{ cat "$exe" && printf '\0'; } >"$folder/other/$(basename "$exe")"
build_again other.msi "-DEXE=$folder/other/$(basename "$exe")"
[ -n "$(package_code "$msi")" ] || fail "no package code in $same"
[ "$(package_code "$folder/other.msi")" != "$(package_code "$msi")" ] ||
    fail "built from another exe, the package keeps the package code $(package_code "$msi")"
[ "$(product_code "$folder/other.msi")" = "$(product_code "$msi")" ] ||
    fail "built from another exe, the product code is $(product_code "$folder/other.msi"), not $(product_code "$msi")"
pass "built from another exe: package code $(package_code "$folder/other.msi") instead of $(package_code "$msi"), the same product code"
