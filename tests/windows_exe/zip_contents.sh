#!/usr/bin/env bash
# zip_contents.sh CMAKE ZIP EXE README LICENSE: ZIP holds exactly zolva101.exe, README.txt and
# LICENSE at its top, each the same as the given file, with fixed modes and no owner; README.txt
# is plain text with Windows line ends.
set -euo pipefail
cmake=$1 zip=$(realpath "$2")
declare -A source=([zolva101.exe]=$3 [README.txt]=$4 [LICENSE]=$5)
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_text.sh"

listing=$("$cmake" -E tar tf "$zip" | sort)
expected=$(printf '%s\n' LICENSE README.txt zolva101.exe)
if [ "$listing" != "$expected" ]; then
    echo "FAIL: $zip holds:"
    diff <(echo "$expected") <(echo "$listing") || true
    exit 1
fi

# Modes and owners as every build gives them: the program executable, the rest read-only, owned by
# no one in particular (uid and gid 0), whatever the umask and user of the build.
modes=$("$cmake" -E tar tvf "$zip" | awk '{ print $1, $3, $4, $NF }' | sort -k 4)
expected_modes=$(printf '%s\n' "-rw-r--r-- 0 0 LICENSE" "-rw-r--r-- 0 0 README.txt" "-rwxr-xr-x 0 0 zolva101.exe")
if [ "$modes" != "$expected_modes" ]; then
    echo "FAIL: modes and owners in $zip:"
    diff <(echo "$expected_modes") <(echo "$modes") || true
    exit 1
fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && "$cmake" -E tar xf "$zip")
status=0
for name in "${!source[@]}"; do
    cmp -s "$unpacked/$name" "${source[$name]}" || { echo "FAIL: $name in the zip is not ${source[$name]}"; status=1; }
done
faults=$(windows_text_faults "$unpacked/README.txt")
[ -z "$faults" ] || { echo "FAIL: README.txt in the zip is no plain text with Windows line ends:"; echo "$faults"; status=1; }
[ $status -ne 0 ] || echo "$zip holds:" "${listing//$'\n'/ }"
exit $status
