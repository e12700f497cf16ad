#!/usr/bin/env bash
# Runs a Windows program under wine64 on a virtual X display, in the Wine prefix given (made on
# first use), and ends that prefix's Wine processes afterwards. Exits with the program's status.
# Usage: wine_session.sh PREFIX PROGRAM.exe [ARGUMENT...]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"
prefix=$1
shift

trap 'wine_prefix_end; session_end' EXIT
start_xvfb
wine_prefix_start "$prefix"
status=0
"$wine64" "$@" || status=$?
exit "$status"
