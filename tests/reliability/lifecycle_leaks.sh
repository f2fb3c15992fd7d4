#!/usr/bin/env bash
# The real program under valgrind for a whole life: started in an X server, stepped a thousand
# times with Up, U, Down and D in its year box, closed the way a window manager closes it.
# It must then end with code 0, having lost no memory and made no memory error, apart from the
# libraries' own start-up allocations listed in the suppression file.
# Runs in an Xvfb of its own, whatever display the caller has (the keys it sends and the window
# it closes would otherwise be on the caller's desktop). Without valgrind it fails under CI (a
# CI variable) and is skipped (exit 77) elsewhere.
#
# Usage: lifecycle_leaks.sh OBRIN X11-CLOSE-WINDOW SUPPRESSIONS
# OBRIN_LEAK_BATCHES scales the run (20 batches of 50 steps by default).
set -euo pipefail
obrin=$1
close_window=$2
suppressions=$3
batches=${OBRIN_LEAK_BATCHES:-20}

source "$(dirname "$0")/../support/harness.sh"
if ! command -v valgrind >/dev/null; then
    skip_or_fail "valgrind is not installed (scripts/install-deps installs it)"
fi

work=$(mktemp -d)
cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../support/x11.sh"
start_private_xvfb 120 || fail "Xvfb did not start"

# Every call to the X server has a limit: one that does not answer fails the test, saying so.
xdo() { within 30 "xdotool ($1)" xdotool "$@"; }

logs=$work/valgrind
on_failure() { [[ -s "${log:-}" ]] && cat "$log" >&2; }

started=$SECONDS
# The xcb platform, because xdotool speaks X11 whatever session the test is started from. A
# session bus that is not there: the desktop's bus, or the bus libdbus starts by itself when
# there is none (a fork that valgrind reports as a second program), would make the result
# depend on the machine. The program has no use for the bus; Qt goes on without one.
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
    --error-exitcode=99 --suppressions="$suppressions" --gen-suppressions=all \
    --child-silent-after-fork=yes --num-callers=40 --log-file="$logs.%p.log" "$obrin" &
app=$!
log=$logs.$app.log
win=$(within 180 "a window titled Obrin" \
    xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' |
    head -n 1) || fail "no window titled Obrin appeared"
echo "window up after $((SECONDS - started)) s"

focus_year_box "$win"

today=$(year_box_text 120)
[[ "$today" =~ ^[0-9]{4}$ ]] || fail "the year box holds '$today' at start"

# One error on the way: with x in the year box (a beep), Up brings the error box, which goes
# with Return; then today's year is typed back.
xdo key --delay 15 ctrl+a x Up
box=
for _ in $(seq 240); do
    box=$(xdo search --onlyvisible --pid "$app" --name '^Obrin$' | grep -vx "$win" |
        head -n 1) || box=
    [[ -n "$box" ]] && break
    sleep 0.5
done
[[ -n "$box" ]] || fail "no error box came up for Up on a year box holding x"
xdo windowfocus --sync "$box" 2>/dev/null || true
xdo key Return
for _ in $(seq 240); do
    xdo search --onlyvisible --pid "$app" --name '^Obrin$' | grep -qvx "$win" || break
    sleep 0.5
done
xdo search --onlyvisible --pid "$app" --name '^Obrin$' | grep -qvx "$win" &&
    fail "the error box did not go with Return"
xdo windowfocus --sync "$win" 2>/dev/null || true
xdo mousemove --window "$win" 120 17 click 1
xdo key --delay 15 ctrl+a
xdo type --delay 15 "$today"
echo "error box shown and answered after $((SECONDS - started)) s"

# Each batch steps 50 times: 35 on and 15 back, 20 on in all. No key follows itself, within a
# batch or from one batch to the next: Qt takes a key's release and its next press at the very
# same time for an auto-repeat, and on a starved X server two keys sent 15 ms apart can land
# in one millisecond. Other keys in between cannot be mistaken so.
batch=()
for _ in $(seq 5); do
    batch+=(Up U Down Up U D Up U Down U)
done
for b in $(seq "$batches"); do
    xdo key --delay 15 "${batch[@]}"
    # Lets a slow program drain its queue now and then instead of at the very end.
    if ((b % 5 == 0)); then
        sleep 1
    fi
done
expected=$((today + 20 * batches))
shown=$(year_box_text 120)
echo "after $((50 * batches)) steps in $((SECONDS - started)) s the box holds $shown"
[[ "$shown" == "$expected" ]] || fail "the box holds '$shown', expected $expected"

close_window_and_wait "$app" "$win" "$close_window" 1800 || fail "still running 3 minutes after its window was closed"
app=
echo "ended with code $code after $((SECONDS - started)) s"
grep -E 'definitely lost|indirectly lost|possibly lost|ERROR SUMMARY|suppressed:' "$log" || true
case $code in
0) ;;
99) fail "valgrind found lost memory or memory errors" ;;
*) fail "exit code $code" ;;
esac
