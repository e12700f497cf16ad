#!/usr/bin/env bash
# Debian's package checker accepts the package that `cpack -G DEB` builds: no error and no
# warning. Information tags are shown, and do not fail the test.
# Usage: package_lintian.sh PACKAGE-FOLDER
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT
command -v lintian >/dev/null || fail "lintian is missing (Debian package lintian)"
deb=$(echo "$1"/zolvani_*.deb)
[ -f "$deb" ] || fail "no one package zolvani_*.deb in $1"

status=0
lintian --display-info --fail-on error,warning "$deb" >"$session_work/tags" 2>&1 || status=$?
cat "$session_work/tags"
! grep -qE '^[EW]: ' "$session_work/tags" || fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
pass "lintian reports no error and no warning"
