#!/usr/bin/env bash
# Runs a command (a Windows program under scripts/wine-run) in a private Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib/wine-prefix.sh
source "$here/../../scripts/lib/wine-prefix.sh"
cleanup() {
    timeout 15 /usr/lib/wine/wineserver -w 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
# A Wine server left from a program run with no display would keep its display-less desktop.
timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true
unset DISPLAY
source "$here/../support/x11.sh"
start_private_xvfb 110
"$@"
