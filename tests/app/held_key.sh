#!/usr/bin/env bash
# Step keys held down in the real program on a real X server, with the server's own key
# auto-repeat, on a loaded machine with the accessibility bridge on (as under a screen reader)
# and a Japanese locale: a held key leaves the year as it was for as long as it is held, however
# often the server repeats it, and steps it exactly once when it is let go. The key events the
# server really sends to the window are recorded by an X client of its own (xev), so that a hold
# counts only once the key has repeated. Runs in an Xvfb of its own, whose auto-repeat delay and
# rate it sets. The program must be seen on the accessibility bus; without one (no D-Bus, no
# at-spi2-core) the test fails under CI (a CI variable) and is skipped (exit 77) elsewhere.
#   held_key.sh OBRIN [ROUNDS]   each round holds Up, U, Down and D once
set -euo pipefail
obrin=$1
rounds=${2:-2}

# With a session bus of its own the accessibility bridge really runs, as under a screen reader;
# it adds work on every key event. A runtime folder of its own keeps the accessibility bus's
# socket apart from any other session's on the machine.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-run-session >/dev/null; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    exec dbus-run-session -- "$0" "$@"
fi

busy=()
cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true
    [[ -n "${recorder:-}" ]] && kill "$recorder" 2>/dev/null || true
    for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    [[ -n "${events:-}" ]] && rm -f "$events"
}
trap cleanup EXIT

source "$(dirname "$0")/../support/x11.sh"
source "$(dirname "$0")/../support/harness.sh"
# A display of its own: the repeat settings below are the server's, and would change those of
# whatever display the caller has.
start_private_xvfb 130
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Auto-repeat pinned: a first repeat after 250 ms, then 25 a second, as desktops commonly set.
xset r on
xset r rate 250 25
xset q | grep -q 'auto repeat:  on' || fail "the X server does not auto-repeat keys"
xset q | grep -q 'auto repeat delay:  250 *repeat rate:  25' ||
    fail "the X server did not take the repeat delay and rate"

# Two busy loops, so that the program often gets to its events late.
for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done

# Qt's bridge joins the accessibility bus once it is there, as a desktop or a screen reader
# starts it; ask the session bus for it so that it is.
a11y_bus=
if [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-send >/dev/null; then
    a11y_bus=$(within 10 "the accessibility bus's answer" \
        dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || a11y_bus=
fi
if [[ -z "$a11y_bus" ]]; then
    skip_or_fail "no accessibility bus (D-Bus and at-spi2-core are needed): the bridge would stay off"
fi

# Whether process $1 offers its accessible tree on the accessibility bus. Qt connects to the
# bus whether or not its bridge is on; only a bridge that is on answers for the application's
# root object.
on_accessibility_bus() {
    local name pid
    for name in $(within 10 "the accessibility bus's answer" \
        dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null); do
        [[ "$name" == :* ]] || continue
        pid=$(within 10 "the accessibility bus's answer" \
            dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
            "string:$name" 2>/dev/null | awk '{ print $2 }') || continue
        [[ "$pid" == "$1" ]] || continue
        within 10 "the accessibility bus's answer" \
            dbus-send --bus="$a11y_bus" --print-reply --dest="$name" \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
            string:org.a11y.atspi.Accessible string:Name >/dev/null 2>&1 && return 0
    done
    return 1
}

LANG=ja_JP.UTF-8 LC_ALL= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$obrin" &
app=$!
win=$(within 60 "a window titled Obrin" \
    xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' | head -n 1) ||
    fail "no window titled Obrin appeared"
# The bridge joins the bus on its own time; the bound only stops a stall.
for _ in $(seq 240); do
    on_accessibility_bus "$app" && break
    sleep 0.25
done
on_accessibility_bus "$app" || fail "the program's accessible tree is not on the accessibility bus"
echo "the program's accessible tree is on the accessibility bus"
focus_year_box "$win"

year=$(year_box_text)
[[ "$year" =~ ^[0-9]{4}$ ]] || fail "the year box holds '$year' at start"

# Every key event the server delivers to the window, as xev prints it; started only now, so
# that the clicks and keys above are not in it.
events=$(mktemp)
xev -id "$win" -event keyboard >"$events" &
recorder=$!

# How many real (not sent by a client) key presses of the key with keysym name $1 the
# recording holds from line $2 on.
presses_since() {
    awk -v key="$1" -v from="$2" 'NR >= from && /^KeyPress event/ { real = /synthetic NO/ }
        NR >= from && /keycode/ && real && index($0, ", " key ")") { n++; real = 0 }
        END { print n + 0 }' "$events"
}
# Waits until the key with keysym name $1 has been pressed $3 times from line $2 of the
# recording on: the press, then the server's repeats. The bound only stops a stall.
wait_for_presses() {
    for _ in $(seq 300); do
        (($(presses_since "$1" "$2") >= $3)) && return 0
        sleep 0.1
    done
    return 1
}

# The recorder selects the window's key events once it runs: a key tapped now must reach it.
for _ in $(seq 100); do
    within 10 "xdotool (key)" xdotool key --clearmodifiers shift
    grep -q 'Shift_L' "$events" && break
    sleep 0.2
done
grep -q 'Shift_L' "$events" || fail "the recorder did not see the window's key events"

failed=0
steps_seen=()
repeats_seen=()
for _ in $(seq "$rounds"); do
    for key in Up U Down D; do
        case $key in Up | U) direction=1 ;; *) direction=-1 ;; esac
        from=$(($(wc -l <"$events") + 1))
        within 10 "xdotool (keydown)" xdotool keydown "$key"
        # The press and at least four repeats from the server.
        wait_for_presses "$key" "$from" 5 || fail "holding $key: the server did not repeat it"
        # Read while the key is still down. Reading types Ctrl+A, Ctrl+C, which ends the
        # server's repeating of the held key, but the key stays down until released below.
        held=$(year_box_text)
        within 10 "xdotool (keyup)" xdotool keyup "$key"
        now=$(year_box_text)
        [[ "$held" =~ ^[0-9]{4}$ && "$now" =~ ^[0-9]{4}$ ]] ||
            fail "holding $key the year box holds '$held', after release '$now'"
        repeats=$(($(presses_since "$key" "$from") - 1))
        steps=$(((now - year) * direction))
        steps_seen+=("$steps")
        repeats_seen+=("$repeats")
        if [[ "$held" != "$year" ]]; then
            echo "$key held, repeated $repeats times: the year went from $year to $held" >&2
            failed=1
        fi
        if ((steps != 1)); then
            echo "$key held, repeated $repeats times, then let go: $year to $now" >&2
            failed=1
        fi
        year=$now
    done
done
echo "server repeats per hold: ${repeats_seen[*]}"
echo "steps per hold: ${steps_seen[*]}"
((failed == 0)) || fail "a hold changed the year while held, or did not step exactly once on release"
