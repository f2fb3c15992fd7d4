#!/usr/bin/env bash
# Step keys held down in the real program on a real X server, with the server's own key
# auto-repeat, on a loaded machine with the accessibility bridge on (as under a screen reader)
# and a Japanese locale: each hold of 1.5 s steps the year exactly once, when the key is let
# go. Starts its own Xvfb when there is no display. The program must be seen on the
# accessibility bus; without one (no D-Bus, no at-spi2-core) the test fails under CI (a CI
# variable) and is skipped (exit 77) elsewhere.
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
    for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

source "$(dirname "$0")/../support/x11.sh"
start_xvfb_if_needed 130
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

xset r on
xset q | grep -q 'auto repeat:  on' || fail "the X server does not auto-repeat keys"

# Two busy loops, so that the program often gets to its events late.
for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done

# Qt's bridge joins the accessibility bus once it is there, as a desktop or a screen reader
# starts it; ask the session bus for it so that it is.
a11y_bus=
if [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-send >/dev/null; then
    a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || a11y_bus=
fi
if [[ -z "$a11y_bus" ]]; then
    [[ -n "${CI:-}" ]] && fail "no accessibility bus: the bridge would stay off"
    echo "no accessibility bus (D-Bus and at-spi2-core are needed): skipped"
    exit 77
fi

# Whether process $1 offers its accessible tree on the accessibility bus. Qt connects to the
# bus whether or not its bridge is on; only a bridge that is on answers for the application's
# root object.
on_accessibility_bus() {
    local name pid
    for name in $(dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null); do
        [[ "$name" == :* ]] || continue
        pid=$(dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
            "string:$name" 2>/dev/null | awk '{ print $2 }') || continue
        [[ "$pid" == "$1" ]] || continue
        dbus-send --bus="$a11y_bus" --print-reply --dest="$name" \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
            string:org.a11y.atspi.Accessible string:Name >/dev/null 2>&1 && return 0
    done
    return 1
}

LANG=ja_JP.UTF-8 LC_ALL= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$obrin" &
app=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' | head -n 1) ||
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

failed=0
steps_seen=()
for _ in $(seq "$rounds"); do
    for key in Up U Down D; do
        case $key in Up | U) direction=1 ;; *) direction=-1 ;; esac
        xdotool keydown "$key"
        sleep 1.5
        xdotool keyup "$key"
        now=$(year_box_text)
        [[ "$now" =~ ^[0-9]{4}$ ]] || fail "after holding $key the year box holds '$now'"
        steps=$(((now - year) * direction))
        steps_seen+=("$steps")
        if ((steps != 1)); then
            echo "holding $key for 1.5 s stepped $steps times ($year to $now)" >&2
            failed=1
        fi
        year=$now
    done
done
echo "steps per hold: ${steps_seen[*]}"
((failed == 0)) || fail "a hold did not step exactly once"
