#!/usr/bin/env bash
# zip_contents.sh CMAKE ZIP EXE README LICENSE: ZIP holds exactly zolva101.exe, README.md and
# LICENSE at its top, each the same as the given file.
set -euo pipefail
cmake=$1 zip=$(realpath "$2")
declare -A source=([zolva101.exe]=$3 [README.md]=$4 [LICENSE]=$5)

listing=$("$cmake" -E tar tf "$zip" | sort)
expected=$(printf '%s\n' LICENSE README.md zolva101.exe)
if [ "$listing" != "$expected" ]; then
    echo "FAIL: $zip holds:"
    diff <(echo "$expected") <(echo "$listing") || true
    exit 1
fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && "$cmake" -E tar xf "$zip")
status=0
for name in "${!source[@]}"; do
    cmp -s "$unpacked/$name" "${source[$name]}" || { echo "FAIL: $name in the zip is not ${source[$name]}"; status=1; }
done
[ $status -ne 0 ] || echo "$zip holds:" "${listing//$'\n'/ }"
exit $status
