#!/usr/bin/env bash
# resources.sh WRESTOOL EXE [CHECKED_EXE]: EXE carries the program's resources and no others,
# all in US English; with CHECKED_EXE, each of them byte for byte as CHECKED_EXE carries it.
set -euo pipefail
wrestool=$1 exe=$2 checked=${3:-}

# Types: 3 icon image, 14 icon group, 16 version record, 24 manifest.
expected="--type=3 --name=1 --language=1033
--type=3 --name=2 --language=1033
--type=3 --name=3 --language=1033
--type=14 --name=1 --language=1033
--type=16 --name=1 --language=1033
--type=24 --name=1 --language=1033"

list() { "$wrestool" --list "$1" | sed 's/ \[.*//' | sort -V; }
found=$(list "$exe")
if [ "$found" != "$expected" ]; then
    echo "FAIL: resources of $exe:"
    diff <(echo "$expected") <(echo "$found") || true
    exit 1
fi
echo "$exe carries the icon images, icon group, version record and manifest, in US English"
[ -n "$checked" ] || exit 0

status=0
while read -r type name _; do
    # shellcheck disable=SC2086
    if ! cmp -s <("$wrestool" --extract --raw $type $name "$exe") <("$wrestool" --extract --raw $type $name "$checked"); then
        echo "FAIL: $type $name differs from $checked"
        status=1
    fi
done <<<"$found"
[ $status -ne 0 ] || echo "each the same as in $checked"
exit $status
