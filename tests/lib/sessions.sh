# Sourced by the tests that run the real program: bounded waits, and virtual displays (Xvfb, a
# headless Weston) that end with the test. Each test calls session_end when it finishes, from
# its EXIT trap, to stop what it started here and remove $session_work.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
pass() { echo "ok: $*"; }

# Runs a command every tenth of a second until it succeeds, for at most $1 seconds.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The program under test: its process, and its window, found by the title in $title.
program_pid=""
window=""
find_window() {
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
    [ -n "$window" ]
}
program_has_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# For EXIT traps: ends the program under test if it still runs.
end_program() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
}

session_work=$(mktemp -d)
session_pids=()

# Stops what was started, the latest first, and removes the scratch folder.
session_end() {
    local i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill "${session_pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$session_work"
}

# Starts Xvfb, which picks a free display number itself and writes it once it accepts clients;
# exports DISPLAY and leaves no other window system for Qt to choose. -noreset: where the
# display's socket file is removed while the server runs (other servers come and go on a busy
# machine), a server that resets when its last client leaves turns every later program away.
start_xvfb() {
    command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package xvfb)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
        3>"$session_work/display" 2>"$session_work/xvfb.log" &
    session_pids+=("$!")
    poll 30 test -s "$session_work/display" || {
        cat "$session_work/xvfb.log" >&2
        fail "Xvfb did not start"
    }
    DISPLAY=":$(head -n 1 "$session_work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts a private session bus with the configuration $1 (tests/window/session_bus.conf: it
# starts no service of its own), listening in the scratch folder, and exports its address, so
# that the programs under test meet neither the user's own session bus nor its desktop portal.
start_session_bus() {
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (Debian package dbus)"
    mkdir -p "$session_work/bus"
    dbus-daemon --config-file="$1" --nofork --print-address=3 --address="unix:dir=$session_work/bus" \
        3>"$session_work/bus-address" 2>"$session_work/bus.log" &
    session_pids+=("$!")
    poll 30 test -s "$session_work/bus-address" || {
        cat "$session_work/bus.log" >&2
        fail "dbus-daemon did not start"
    }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts a headless Weston on a socket in a runtime folder of its own, and exports
# XDG_RUNTIME_DIR and WAYLAND_DISPLAY for it. Where Weston cannot start, returns non-zero with
# the reason in weston_problem.
weston_problem=""
start_weston() {
    if ! command -v weston >/dev/null; then
        weston_problem="weston is not installed (Debian package weston)"
        return 1
    fi
    export XDG_RUNTIME_DIR=$session_work/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    local socket=zolvani-test
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
        >"$session_work/weston.log" 2>&1 &
    local pid=$!
    session_pids+=("$pid")
    weston_settled() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$pid" 2>/dev/null; }
    poll 30 weston_settled || true
    if [ ! -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$pid" 2>/dev/null; then
        weston_problem="weston did not start: $(grep -v '^\s*$' "$session_work/weston.log" | tail -n 1)"
        return 1
    fi
    export WAYLAND_DISPLAY=$socket
    unset DISPLAY
}
