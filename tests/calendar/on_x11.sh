#!/usr/bin/env bash
# Runs a Qt test program on Qt's xcb platform in a real X server, its own Xvfb when there is
# no display, so that the pointer and the keys come from the X server as a user's do.
set -euo pipefail
cleanup() {
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
source "$(dirname "$0")/../support/x11.sh"
start_xvfb_if_needed 100
QT_QPA_PLATFORM=xcb "$@"
