# Sourced by the tests that drive the real program in an X server.

# Starts a private Xvfb (display number from $1 up; any further arguments go to Xvfb), exports
# DISPLAY, and leaves its process id in $xvfb for the caller's cleanup.
start_private_xvfb() {
    local n ready first=${1:-90}
    shift || true
    ready=$(mktemp)
    for n in $(seq "$first" 199); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        # -noreset: without it the server resets when its last client leaves, and a client that
        # connects during the reset (the program, Wine, a probe) fails. -displayfd: the server
        # writes its number once it listens. One that ends first found the number taken, by a
        # server whose files this root cannot see (another root, another /tmp): asking the
        # display would reach that server instead, so the next number is tried.
        : >"$ready"
        Xvfb ":$n" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" \
            3>"$ready" >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 300); do
            if [[ -s "$ready" ]]; then
                rm -f "$ready"
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$xvfb" 2>/dev/null && break
    done
    rm -f "$ready"
    echo "Xvfb did not start (displays from $first on)" >&2
    return 1
}

# The same when there is no display yet.
start_xvfb_if_needed() {
    [[ -n "${DISPLAY:-}" ]] && return 0
    start_private_xvfb "$@"
}

# Closes window $2 of process $1 the way a window manager's close button does ($3 is the tool
# that sends WM_DELETE_WINDOW) and waits up to $4 tenths of a second for the process to end.
# Leaves its exit code in $code; fails when it is still running.
close_window_and_wait() {
    local pid=$1
    timeout 10 "$3" "$2"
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

# Clicks into the year box of window $1 (at 88,0, 69 x 35 in the client area) so that keys go
# to it. Each call to the X server is given 10 s: a server that does not answer fails the call.
focus_year_box() {
    timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
    timeout 10 xdotool mousemove --window "$1" 120 17 click 1
}

# Copies the text of the focused year box as a user would. The answer comes only once the
# program has worked through every key sent before, so this also waits for it to catch up: for
# at most $1 seconds (30 by default; longer for a program under valgrind). Prints nothing when
# no answer came.
year_box_text() {
    local marker=nothing-copied-yet text= end
    # First xclip takes the clipboard with a marker, so that an earlier copy cannot be read for
    # this one. It does so from a process of its own, which may take the clipboard only after
    # this one has returned (and so after the program's copy, which would be lost): the marker
    # is read back before the keys copy over it. That process stays to serve the marker until
    # another client owns the clipboard: not with this function's output, which would then
    # never end.
    printf '%s' "$marker" | timeout 10 xclip -selection clipboard >/dev/null 2>&1
    end=$((SECONDS + 10))
    while ((SECONDS < end)); do
        text=$(timeout 10 xclip -o -selection clipboard 2>/dev/null) || text=
        [[ "$text" == "$marker" ]] && break
        sleep 0.1
    done
    [[ "$text" == "$marker" ]] || return 0
    timeout 10 xdotool key --clearmodifiers ctrl+a ctrl+c
    end=$((SECONDS + ${1:-30}))
    while ((SECONDS < end)); do
        text=$(timeout 10 xclip -o -selection clipboard 2>/dev/null) || text=
        [[ -n "$text" && "$text" != "$marker" ]] && break
        sleep 0.25
    done
    [[ "$text" != "$marker" ]] && echo "$text"
    return 0
}

# Starts the program ($1) on this X server, on Qt's xcb platform, in the language $2 (LANG
# alone: no LC_ALL or LANGUAGE), with any further NAME=VALUE in its environment too; its output
# goes to $work/obrin.out. Leaves its process in $app and its window, given the focus, in $win;
# fails when no window titled Obrin comes within 60 s.
start_program_on_x11() {
    local obrin=$1 lang=$2
    shift 2
    env LANG="$lang" LC_ALL= LANGUAGE= QT_QPA_PLATFORM=xcb "$@" "$obrin" >"$work/obrin.out" 2>&1 &
    app=$!
    win=$(within 60 "a window titled Obrin" \
        xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' | head -n 1) ||
        fail "no window titled Obrin appeared"
    within 10 "the window's focus" xdotool windowfocus --sync "$win" 2>/dev/null || true
}
