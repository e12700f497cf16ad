#!/usr/bin/env bash
# Runs a command as a client of a headless Weston started for it, on Qt's wayland platform, and
# gives the command's exit status. Where Weston cannot start on this machine, says so in one line
# and exits with 77, which CTest counts as skipped.
# Usage: with_weston.sh COMMAND [ARGUMENT...]
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT

if ! start_weston; then
    echo "SKIP: no Wayland test: $weston_problem"
    exit 77
fi
export QT_QPA_PLATFORM=wayland
status=0
"$@" || status=$?
exit "$status"
