# Sourced by the Windows tests: starts a private Xvfb, exports DISPLAY and leaves its process
# id in $xvfb for the caller's cleanup. -noreset, because Xvfb otherwise resets whenever its
# last client leaves, and a client that connects during the reset (Wine starting, say) fails.
start_private_xvfb() {
    local n
    for n in $(seq "${1:-110}" 149); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        # Another server that took the number first would answer too: ours must be alive.
        kill -0 "$xvfb" 2>/dev/null || break
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
}
