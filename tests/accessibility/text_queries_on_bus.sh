#!/usr/bin/env bash
# Every text object of the real program answers every text query over the accessibility bus,
# as a screen reader asks them, in a private Xvfb with its own session and accessibility bus:
# the year box (whose name and whose buttons' descriptions are checked too), a calendar's year
# spin box with its line edit, and the error box's text, found inside the error box. A call
# that finds the program gone fails, and the program must still run at the end.
#   text_queries_on_bus.sh OBRIN ATSPI_TEXT_QUERIES ATSPI_PROBE LANG
set -euo pipefail
obrin=$1 queries=$2 probe=$3 lang=$4

# A session bus of its own, whatever the caller has, so that the accessibility bus is ours.
if [[ -z "${OBRIN_OWN_SESSION:-}" ]]; then
    OBRIN_OWN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    [[ -n "${work:-}" ]] && rm -rf "$work"
}
trap cleanup EXIT

on_failure() { [[ -n "${app:-}" ]] && timeout 20 "$probe" "$app" tree >&2 2>&1; }

source "$(dirname "$0")/../support/x11.sh"
source "$(dirname "$0")/../support/harness.sh"
start_private_xvfb 100
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
# The accessibility bus is started by the session bus: with our display and our runtime folder,
# so that its socket is ours and not one that another session on the machine may remove.
within 10 "the session bus's answer to dbus-update-activation-environment" \
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
within 10 "the accessibility bus's address" \
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus (at-spi2-core)"

start_program_on_x11 "$obrin" "$lang" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

tree() {
    within 20 "the accessibility probe's reading of the window" "$probe" "$app" tree 2>/dev/null
}
# Whether the program still runs: one that crashed stays a zombie, which kill -0 finds, until
# this script waits for it.
running() {
    kill -0 "$app" 2>/dev/null &&
        [[ "$(sed -n 's/^State:[[:space:]]*//p' "/proc/$app/status" 2>/dev/null)" != Z* ]]
}
# Waits until the tree has a showing object for which the awk condition $1 holds.
wait_for() {
    for _ in $(seq 150); do
        tree | awk -F'\t' "$1 { found = 1 } END { exit !found }" && return 0
        running || fail "the program ended"
        sleep 0.2
    done
    fail "$2"
}
# Asks every showing text object everything; $1 is an awk condition on the output's object
# lines (role, name, text, calls, faults, the roles it is inside) that must hold for at least
# $2 of them.
ask_all() {
    local out
    # Each call the tool makes has a limit of its own; the whole walk, over every offset, this.
    out=$(within 120 "the text queries of every text object" "$queries" "$app") ||
        { echo "$out" >&2; fail "$3: a text query went wrong"; }
    echo "$out"
    running || fail "$3: the program ended during the queries"
    local n
    n=$(awk -F'\t' "NF >= 6 && ($1) { n++ } END { print n + 0 }" <<<"$out")
    ((n >= $2)) || fail "$3: $n objects of the kind asked, $2 expected"
}

# --- the year box, its name and the buttons' descriptions ----------------------------------
wait_for '$2 == "text" && $5 ~ /^[0-9][0-9][0-9][0-9]$/ && $6 ~ /focused/' "the year box is not on the bus"
row=$(tree)
year_name=$(awk -F'\t' '$2 == "text" && $5 ~ /^[0-9][0-9][0-9][0-9]$/ { print $3; exit }' <<<"$row")
back=$(awk -F'\t' '$2 == "push button" && $3 == "-" { print $4; exit }' <<<"$row")
on=$(awk -F'\t' '$2 == "push button" && $3 == "+" { print $4; exit }' <<<"$row")
echo "year box: '$year_name', -: '$back', +: '$on'"
[[ -n "$year_name" && -n "$back" && -n "$on" && "$back" != "$on" ]] ||
    fail "the year box has no name, or a button no description of its own"
if [[ $lang == en_* ]]; then
    [[ "$year_name" == Year && "$back" == "One year back" && "$on" == "One year on" ]] ||
        fail "names in English"
fi
ask_all '$1 == "text" && $3 ~ /^[0-9][0-9][0-9][0-9]$/' 1 "year box"

# --- a calendar's year spin box: a click on January's days, then Alt+Up ----------------------
within 10 "xdotool (mousemove)" xdotool mousemove --window "$win" 82 127 click 1
within 10 "xdotool (key)" xdotool key --clearmodifiers alt+Up
wait_for '$2 == "spin button" && $6 ~ /showing/' "the year spin box did not open"
ask_all '$1 == "spin button"' 1 "year spin box"
within 10 "xdotool (key)" xdotool key Escape

# --- the error box: a year box with no number, then Down -------------------------------------
focus_year_box "$win"
within 10 "xdotool (key)" xdotool key --clearmodifiers ctrl+a x Down
wait_for '$2 == "alert"' "the error box did not open"
# Its message names what the box held; the year box, which still shows "x", is no part of it.
ask_all '$6 ~ /(^| )alert( |$)/ && index($3, "'"'x'"'")' 1 "error box"
within 10 "xdotool (key)" xdotool key Return
# The box closes, and the program goes on.
for _ in $(seq 150); do
    tree | awk -F'\t' '$2 == "alert" { found = 1 } END { exit found }' && break
    sleep 0.2
done
running || fail "the program ended"
tree | awk -F'\t' '$2 == "alert" { found = 1 } END { exit found }' ||
    fail "the error box stays open"
wait_for '$2 == "text" && $5 == "x"' "the year box is gone"
