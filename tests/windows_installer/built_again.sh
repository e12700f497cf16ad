#!/usr/bin/env bash
# The MSI, built again from the same exe later and in another time zone, is the same file: its
# package code, its dates and its cabinet come from the version and the release's date alone.
# Usage: built_again.sh FOLDER MSI CMAKE-COMMAND...   (the command builds the MSI, given -DOUTPUT)
set -euo pipefail
folder=$1 msi=$2
shift 2
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT

rm -rf "$folder"
mkdir -p "$folder"
again=$folder/$(basename "$msi")
# The command ends in "-P script"; the output goes ahead of it.
TZ=Pacific/Kiritimati "${@:1:$#-2}" "-DOUTPUT=$again" "${@: -2}" || fail "could not build the MSI again"
if ! cmp -s "$msi" "$again"; then
    diff <(msiinfo suminfo "$msi") <(msiinfo suminfo "$again") >&2 || true
    fail "$(basename "$msi") built again differs from the one built before"
fi
pass "$(basename "$msi") built again is the same, byte for byte"
