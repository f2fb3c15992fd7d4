# Sourced by the tests that drive the real program in an X server.

# Starts a private Xvfb when there is no display, exports DISPLAY, and leaves its process id in
# $xvfb for the caller's cleanup.
start_xvfb_if_needed() {
    [[ -n "${DISPLAY:-}" ]] && return 0
    local n
    for n in $(seq "${1:-90}" 149); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
}

# Closes window $2 of process $1 the way a window manager's close button does ($3 is the tool
# that sends WM_DELETE_WINDOW) and waits up to $4 tenths of a second for the process to end.
# Leaves its exit code in $code; fails when it is still running.
close_window_and_wait() {
    local pid=$1
    "$3" "$2"
    for _ in $(seq "$4"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && return 1
    set +e
    wait "$pid"
    code=$?
    set -e
}
