#!/usr/bin/env bash
# The documents that `cmake --install` lays out beside the program: the manual page and the
# changelog compressed the way Debian wants them, and the copyright in Debian's machine-readable
# form with the licence of LICENSE.
# Usage: installed_docs.sh INSTALL-PREFIX SOURCE-FOLDER VERSION
set -euo pipefail

prefix=$1
source_dir=$2
version=$3
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT
manual=$prefix/share/man/man1/zolva101.1.gz
changelog=$prefix/share/doc/zolvani/changelog.gz
copyright=$prefix/share/doc/zolvani/copyright

# gzip's header: the deflate method, no flags (so no file name), a zero time stamp, the mark of
# the highest compression level, and Unix. The same bytes from every build.
for file in "$manual" "$changelog"; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
    header=$(od -An -tx1 -N10 "$file" | tr -s ' \n' ' ')
    [ "$header" = " 1f 8b 08 00 00 00 00 00 02 03 " ] ||
        fail "${file#"$prefix"/}: gzip header$header, not one of gzip -9n"
    gzip -t "$file" || fail "${file#"$prefix"/}: not a whole gzip file"
    pass "${file#"$prefix"/} is compressed with gzip -9n"
done

# The manual page as man shows it, which must warn of nothing: its name line, that it takes no
# options, how the locale's separator is used, and the two tips the window shows for a box that
# does not convert. A wide page keeps each paragraph on one line.
command -v man >/dev/null || fail "man is missing (Debian package man-db)"
MANWIDTH=1000 man --warnings -l "$manual" >"$session_work/manual" 2>"$session_work/warnings" ||
    fail "man could not show the manual page: $(cat "$session_work/warnings")"
[ ! -s "$session_work/warnings" ] || fail "man warns of the manual page: $(cat "$session_work/warnings")"
pass "man shows the manual page without a warning"
while IFS='|' read -r what text; do
    grep -qF -- "$text" "$session_work/manual" || fail "the manual page lacks $what: $text"
    pass "the manual page has $what"
done <<EOF2
its name line|zolva101 - convert temperature, length, mass and volume between units
its version|Zolvani $version
the absence of options|takes no options and no arguments
the separator of a comma locale|12.5 where the separator is a point, 12,5 where it is a comma.
the tip for a text that is not a number|Not a number: type a number such as 12.5
the tip in a comma locale|Not a number: type a number such as 12,5
the tip for a number out of range|Out of range: the number or its conversion is too large or too small
EOF2

# The changelog: Debian's format for a package that is its own upstream, at the package's version.
gzip -dc "$changelog" >"$session_work/changelog"
head -n 1 "$session_work/changelog" | grep -qxF "zolvani ($version) unstable; urgency=medium" ||
    fail "the changelog's first line is: $(head -n 1 "$session_work/changelog")"
grep -qE '^ -- .+ <.+@.+>  [A-Z][a-z]{2}, [0-9]{1,2} [A-Z][a-z]{2} [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [+-][0-9]{4}$' \
    "$session_work/changelog" || fail "the changelog entry has no trailer with maintainer and date"
pass "the changelog has an entry for $version"

# The copyright: the format's address, one licence for every file, and the licence text of
# LICENSE, indented and with its empty lines written as " .".
[ -f "$copyright" ] || fail "not installed: ${copyright#"$prefix"/}"
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright does not name its format: $(head -n 1 "$copyright")"
grep -qxF 'Files: *' "$copyright" || fail "the copyright has no paragraph for every file"
grep -qxF 'Copyright: 2026 The Zolvani developers' "$copyright" || fail "the copyright names no holder"
# The stand-alone licence paragraph: "License: Expat" followed by the text.
awk -v RS= '/^License: Expat\n/' "$copyright" | sed '1d;s/^ //;s/^\.$//' >"$session_work/licence"
sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" >"$session_work/expected_licence"
diff -u "$session_work/expected_licence" "$session_work/licence" >&2 ||
    fail "the copyright's Expat text is not the licence in LICENSE"
pass "the copyright carries the licence of LICENSE"
