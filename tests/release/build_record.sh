#!/usr/bin/env bash
# The release's record of its build (scripts/lib/release_record.sh), written for two small
# artefacts and this build folder: its fields in order, the date, the artefacts' sums, the build's
# own compiler and linker with their versions, the Debian packages with dpkg's versions, and the
# source's digest, which a clone and an unpacked `git archive` of one commit share.
# Usage: build_record.sh BUILD_DIR CXX-COMPILER LINKER
set -euo pipefail
build=$1 cxx=$2 linker=$3
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/setup.sh"
source "$ZOLVANI_ROOT/scripts/lib/release_record.sh"
source "$ZOLVANI_ROOT/tests/lib/sessions.sh"
trap session_end EXIT

out=$session_work/out
mkdir "$out"
printf 'the page' >"$out/zolvani_9.99.0001_web.zip"
printf 'the Debian package' >"$out/zolvani_9.99.0001_amd64.deb"
record=$out/zolvani_9.99.0001.buildinfo
zolvani_release_record "$record" 9.99.0001 1797163200 "$build" -- zolvani_9.99.0001_web.zip zolvani_9.99.0001_amd64.deb
# The lines of a field that spans lines, each with its leading space.
lines_of() { awk -v field="$1:" '$0 == field { on = 1; next } /^[^ ]/ { on = 0 } on' "$record"; }

fields=$(grep -o '^[A-Za-z0-9-]*:' "$record" | tr '\n' ' ')
commit_field=""
[ "$(git -C "$ZOLVANI_ROOT" rev-parse --show-toplevel 2>/dev/null)" != "$ZOLVANI_ROOT" ] || commit_field="Commit: "
expected="Format: Source: Version: ${commit_field}Source-SHA256: Source-Date-Epoch: Release-Date: Build-Architecture: Checksums-Sha256: Tools: Installed-Build-Depends: "
[ "$fields" = "$expected" ] || fail "the record's fields are $fields, not $expected"
grep -qxF "Version: 9.99.0001" "$record" || fail "no Version: 9.99.0001"
grep -qxF "Source-Date-Epoch: 1797163200" "$record" || fail "no Source-Date-Epoch: 1797163200"
grep -qxF "Release-Date: Sun, 13 Dec 2026 12:00:00 +0000" "$record" || fail "the Release-Date: $(grep ^Release-Date "$record")"
grep -qxF "Build-Architecture: $(dpkg --print-architecture)" "$record" || fail "the Build-Architecture: $(grep ^Build-Arch "$record")"
pass "fields in order; version, date and architecture"

sum() { printf '%s' "$1" | sha256sum | cut -d' ' -f1; }
expected=" $(sum 'the Debian package') 18 zolvani_9.99.0001_amd64.deb
 $(sum 'the page') 8 zolvani_9.99.0001_web.zip"
[ "$(lines_of Checksums-Sha256)" = "$expected" ] || fail "Checksums-Sha256:
$(lines_of Checksums-Sha256)
instead of
$expected"
pass "each artefact's SHA-256 and size"

for program in "$cxx" "$linker"; do
    line=" $program ($(readlink -f "$program")): $("$program" --version | head -n 1)"
    lines_of Tools | grep -qxF "$line" || fail "Tools lacks '$line':
$(lines_of Tools)"
done
pass "Tools: the build's compiler and linker, with their versions"

packages=$(lines_of Installed-Build-Depends)
# cmake is on the release's lists; libc6 only among what they depend on.
for package in cmake libc6; do
    line=" $package (= $(dpkg-query -W -f='${Version}' "$package"))"
    grep -qxF -e "$line" -e "$line," <<<"$packages" || fail "Installed-Build-Depends lacks '$line'"
done
[ -z "$(sed '$d' <<<"$packages" | grep -v ',$')" ] && [[ $(tail -n 1 <<<"$packages") != *, ]] ||
    fail "Installed-Build-Depends: not every line but the last ends with a comma"
[ "$packages" = "$(LC_ALL=C sort <<<"$packages")" ] || fail "Installed-Build-Depends is not in order"
pass "Installed-Build-Depends: the listed packages and their dependencies, with dpkg's versions"

# A clone of one commit and that commit's `git archive`, unpacked where git sees no work tree: the
# same digest; a changed file changes it, and the clone's record says so.
command -v git >/dev/null && [ -n "$commit_field" ] || { pass "no git work tree: the source's digest is not compared"; exit 0; }
commit=$(git -C "$ZOLVANI_ROOT" rev-parse HEAD)
git init -q "$session_work/clone"
git -C "$session_work/clone" fetch -q --depth 1 "file://$ZOLVANI_ROOT" "$commit"
git -C "$session_work/clone" checkout -q --detach FETCH_HEAD
mkdir "$session_work/archive"
git -C "$ZOLVANI_ROOT" archive "$commit" | tar -x -C "$session_work/archive"
source_of() { ZOLVANI_ROOT=$1 GIT_CEILING_DIRECTORIES=$session_work zolvani_release_source; }
clone=$(source_of "$session_work/clone")
archive=$(source_of "$session_work/archive")
[ "$(head -n 1 <<<"$clone")" = "Commit: $commit" ] || fail "the clone's record: $clone"
[ "$(grep ^Source-SHA256 <<<"$clone")" = "$archive" ] || fail "the clone gives $clone, the archive $archive"
pass "a clone and the archive of $commit: $archive"
printf '\n' >>"$session_work/clone/README.md"
changed=$(source_of "$session_work/clone")
[ "$(head -n 1 <<<"$changed")" = "Commit: $commit with changes not committed" ] || fail "the changed clone's record: $changed"
[ "$(tail -n 1 <<<"$changed")" != "$archive" ] || fail "a changed file leaves the digest $archive"
pass "a changed file: another digest, and the changes not committed are named"
