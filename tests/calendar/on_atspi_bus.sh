#!/usr/bin/env bash
# Runs a driver of a calendar over the accessibility bus: a private session bus, the
# accessibility bus it starts, and its own Xvfb when there is no display.
#   on_atspi_bus.sh DRIVER ARGUMENT...
set -euo pipefail
if [[ -z "${OBRIN_OWN_SESSION_BUS:-}" ]]; then
    # A session bus of its own, so that the accessibility bus and its registry are ours too.
    OBRIN_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
cleanup() {
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
source "$(dirname "$0")/../support/x11.sh"
start_xvfb_if_needed 110
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Qt's bridge joins the accessibility bus once it is there, as a desktop or a screen reader
# starts it; ask the session bus for it so that it is.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || {
    echo "no accessibility bus" >&2
    exit 1
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8 LC_ALL=
"$@"
