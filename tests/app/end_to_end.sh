#!/usr/bin/env bash
# The real program in a real X server, used as a person would: it opens on today's year, a
# click on "+" steps it, and closing the window ends the process with code 0.
# Starts its own Xvfb when there is no display.
set -euo pipefail
obrin=$1
close_window=$2

cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

source "$(dirname "$0")/../support/x11.sh"
source "$(dirname "$0")/../support/harness.sh"
start_xvfb_if_needed 90

# The year on both sides of the program's reading of the clock, in case a New Year comes
# between them.
year_before=$(date +%Y)
"$obrin" &
app=$!
win=$(within 20 "a window titled Obrin" \
    xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' | head -n 1) ||
    fail "no window titled Obrin appeared"
year_after=$(date +%Y)

# Waits (up to 20 s, for a loaded machine) until the year box holds $1.
expect_box() {
    local got= end=$((SECONDS + 20))
    while :; do
        focus_year_box "$win"
        got=$(year_box_text 5 2>/dev/null || true)
        [[ "$got" == "$1" ]] && return 0
        ((SECONDS < end)) || break
        sleep 0.5
    done
    fail "$2: after 20 s the year box holds '$got', expected '$1'"
}

today=$year_after
if [[ "$year_before" != "$year_after" ]]; then
    focus_year_box "$win"
    [[ "$(year_box_text)" == "$year_before" ]] && today=$year_before
fi
expect_box "$today" "at start"
echo "opened on $today"

# "+" stands at 156,0 with size 45 x 33 in the window's client area.
within 10 "xdotool (mousemove)" xdotool mousemove --window "$win" 178 16 click 1
expect_box "$((today + 1))" "after a click on +"
echo "after + it holds $((today + 1))"

close_window_and_wait "$app" "$win" "$close_window" 100 || fail "still running after its window was closed"
app=
[[ $code -eq 0 ]] || fail "exit code $code after closing the window"
echo "closed with exit code 0"
