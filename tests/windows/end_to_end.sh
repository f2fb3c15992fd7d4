#!/usr/bin/env bash
# The real Obrin.exe under Wine in a private X server, with a Japanese locale, used as a person
# would: keys typed with xdotool, the buttons clicked and the window read by ObrinDriver.exe
# from outside, the beeps counted on the X server.
#
#   end_to_end.sh OBRIN_EXE DRIVER_EXE BELL_COUNTER
#
# Wine's prefix is scripts/lib/wine-prefix.sh's.
set -euo pipefail
obrin=$(realpath "$1")
bell_counter=$(realpath "$3")

source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/wine.sh"
# Always a private X server (the bell count must be ours alone), and the shared prefix.
start_wine_test "$2"

"$bell_counter" "$work/bells" &
bells_pid=$!
test_processes+=("$bells_pid")
# It writes its first count once it listens.
for _ in $(seq 100); do
    [[ -e "$work/bells" ]] && break
    kill -0 "$bells_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -e "$work/bells" ]] || fail "the bell counter did not start"
bells() { cat "$work/bells"; }
# A counter that has died counts nothing, and its "no bell" would prove nothing. (A dead child
# stays a zombie, which kill -0 finds, until it is waited for.)
counter_running() {
    kill -0 "$bells_pid" 2>/dev/null &&
        [[ "$(sed -n 's/^State:[[:space:]]*//p' "/proc/$bells_pid/status" 2>/dev/null)" != Z* ]]
}

# The year on both sides of the program's reading of the clock, in case a New Year comes
# between them.
year_before=$(date +%Y)
"$wine_run" "$obrin" &
app=$!
drive wait >/dev/null || fail "the window did not appear"
year_after=$(date +%Y)
win=$(xdotool search --sync --name '^Obrin$' | head -n 1)

# The box's text and the twelve selections, as one line: "TEXT 01-01 02-01 ..." with the
# year in front of each date.
state_line() {
    local s
    s=$(drive state)
    printf '%s' "$(field box <<<"$s")"
    for m in $(seq 12); do printf ' %s' "$(field "cal$m" <<<"$s")"; done
}
year_line() {
    printf '%s' "$1"
    for m in $(seq -w 1 12); do printf ' %04d-%s-01' "$2" "$m"; done
}

# Waits (up to 10 s, for a loaded machine) for box text $1 with the calendars on year $2.
expect_year() {
    local want got=
    want=$(year_line "$1" "$2")
    for _ in $(seq 40); do
        got=$(state_line)
        [[ "$got" == "$want" ]] && { pass "$3: $1"; return 0; }
        sleep 0.25
    done
    check_failed "$3: got '$got', expected '$want'"
}
expect_box_only() {
    local got=
    for _ in $(seq 40); do
        got=$(drive state | field box)
        [[ "$got" == "$1" ]] && { pass "$2: box $1"; return 0; }
        sleep 0.25
    done
    check_failed "$2: the box holds '$got', expected '$1'"
}
# How long, in quarter seconds, a bell may take from the program's action to the X server on a
# loaded machine (it travels through Wine): a checkpoint that expects no new bell watches the
# count this long before it counts none, so that a late bell shows there and cannot stand in
# for a missing one further on.
bell_window=12
counted=0
# Checkpoint: $1 bells rung in all. A new bell is waited for up to 20 s; with none expected the
# count is watched for the bell's window. One too many fails at once.
expect_bells() {
    local got rounds=80 round
    (($1 == counted)) && rounds=$bell_window
    for ((round = 1; round <= rounds; round++)); do
        counter_running || {
            check_failed "$2: the bell counter has died"
            return
        }
        got=$(bells)
        ((got > $1)) && break
        ((got == $1 && $1 > counted)) && break
        sleep 0.25
    done
    counted=$1
    [[ "$got" == "$1" ]] && pass "$2: $1 beeps" || check_failed "$2: $got beeps, expected $1"
}
# Waits (up to 10 s) until the focus is on $1, for keys that are still on their way; leaves
# the driver's last answer in $focus.
expect_focus() {
    for _ in $(seq 40); do
        focus=$(drive focus)
        [[ "$(field focus <<<"$focus")" == "$1" ]] && break
        sleep 0.25
    done
    expect_field "$focus" focus "$1" "$2"
}
expect_field() {
    local got
    got=$(field "$2" <<<"$1")
    [[ "$got" == "$3" ]] && pass "$4" || check_failed "$4: $2 is '$got', expected '$3'"
}
keys() {
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key --delay 40 "$@"
}

today=$year_after
[[ "$year_before" != "$year_after" && "$(drive state | field box)" == "$year_before" ]] &&
    today=$year_before

# Start-up: today's year in the box and the twelve months of that year, focus in the box with
# its whole text selected, no beep.
expect_year "$today" "$today" "start-up"
expect_focus Edit1 "the year box has the focus at start"
expect_field "$focus" selection "0,4" "the year box's text is selected at start"
expect_bells 0 "start-up"

# The window and its components as designed.
layout=$(drive layout)
expect_field "$layout" caption Obrin "caption"
expect_field "$layout" dpiawareness 2 "per-monitor dpi aware, from the manifest"
# At its designed place, the designed client area in the frame this desktop draws around it.
IFS=, read -r border padding caption <<<"$(field frame <<<"$layout")"
expect_field "$layout" window \
    "6,80,$((1004 + 2 * (border + padding))),$((333 + caption + 2 * (border + padding)))" \
    "window place and size, in a frame of $border+$padding pixels and a $caption-pixel caption"
expect_field "$layout" client "1004,333" "client area"
for row in "Edit1 88,0,69,35" "Button1 44,0,45,33" "Button2 156,0,45,33" \
    "Panel1 0,36,1002,297"; do
    expect_field "$layout" "${row% *}" "${row#* }" "${row% *} place"
done
expect_field "$layout" Button1.text "-" "Button1 caption"
expect_field "$layout" Button2.text "+" "Button2 caption"
expect_field "$layout" Panel1.text "Panel1" "Panel1 caption"
lefts=(1 168 336 504 672 840)
for m in $(seq 12); do
    left=${lefts[$(((m - 1) % 6))]}
    top=$((m <= 6 ? 1 : 152))
    expect_field "$layout" "Cal$m" "$left,$top,162,143" "Cal$m place"
    expect_field "$layout" "Cal$m.class" SysMonthCal32 "Cal$m is the system's month calendar"
    expect_field "$layout" "Cal$m.weeknumbers" "0 multiselect=0 notoday=0 notodaycircle=0" \
        "Cal$m settings"
    # Days, title band, title, grid, neighbouring days (0xBBGGRR): silver, silver, navy,
    # black, navy.
    expect_field "$layout" "Cal$m.colours" "c0c0c0,c0c0c0,800000,000000,800000" "Cal$m colours"
    expect_field "$layout" "Cal$m.monthdelta" 1 "Cal$m scrolls by one month"
done
expect_field "$(drive taborder)" taborder "Edit1,Button2,Button1,Edit1" "tab order box, +, -"

# Typing replaces the selected year; the calendars follow from four digits on.
keys 1 9 9 9
expect_year 1999 1999 "typed"
# A fifth digit: the box is written back as 9999.
keys End 5
expect_year 9999 9999 "fifth digit clamps"

# "+" on 9999 writes 10000, which comes back as 9999; "-" steps back.
drive click plus >/dev/null
expect_year 9999 9999 "+ on 9999"
drive click minus >/dev/null
expect_year 9998 9998 "-"
drive click plus >/dev/null
expect_year 9999 9999 "+"

# Back into the box by Tab from "-" ("-" then the box): its text is selected again.
keys Tab Tab
expect_focus Edit1 "Tab comes back to the year box"
keys 2 0 0 4
expect_year 2004 2004 "typed over the selection"

# The four keys, alone and with each modifier, step on release; U and D are never typed.
year=2004
for key in Up U Down D; do
    for mod in "" shift+ ctrl+ alt+; do
        keys "$mod$key"
        case $key in Up | U) year=$((year + 1)) ;; *) year=$((year - 1)) ;; esac
        expect_year "$year" "$year" "$mod$key"
    done
done
expect_bells 0 "step keys"

# The X server repeats a held key: BackSpace held down empties the box (silently, as every
# shorter text is below 1000 or empty).
keys End
xdotool keydown BackSpace
sleep 1.5
xdotool keyup BackSpace
expect_box_only "" "a held BackSpace repeats"
keys $(sed 's/./& /g' <<<"$year")
expect_year "$year" "$year" "typed again"

# A held key steps once, when it is let go, however often it repeats meanwhile.
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool keydown Up
sleep 1.5
expect_year "$year" "$year" "Up held down"
xdotool keyup Up
year=$((year + 1))
expect_year "$year" "$year" "Up let go"

# Emptying the box is silent; a letter beeps once and leaves the calendars.
keys End BackSpace BackSpace BackSpace BackSpace
expect_box_only "" "emptied"
expect_bells 0 "emptying the box"
keys x
expect_box_only x "letter typed"
expect_year x "$year" "calendars stay on a letter"
expect_bells 1 "a letter"

# "-" and a step key on a box that holds no number: the error box, then the window goes on.
check_error_box() {
    local box
    box=$(drive errorbox ok)
    expect_field "$box" caption Obrin "$1: error box caption"
    expect_field "$box" text "'x' は整数ではありません." "$1: error box text"
    expect_field "$box" ok "1 cancel=0 icon=1" "$1: error icon and one OK"
    drive noerrorbox >/dev/null || check_failed "$1: the error box is still open after OK"
    expect_box_only x "$1: after the error box"
}
drive click minus >/dev/null
check_error_box "-"
keys Tab
keys Up
check_error_box "Up"
expect_bells 1 "error boxes"

# The window still works after the error boxes.
keys 2 0 0 0
expect_year 2000 2000 "typed after the error boxes"

# The month calendar shows nothing before 14 September 1752: January 1752 is refused, which
# beeps and leaves every calendar where it was; 1753 is shown.
keys BackSpace BackSpace BackSpace BackSpace 1 7 5 2
expect_year 1752 2000 "a year the calendar refuses"
expect_bells 2 "a year the calendar refuses"
drive click plus >/dev/null
expect_year 1753 1753 "the first whole year the calendar shows"

# The version record, as Windows reads it.
version=$(drive version "$(winepath -w "$obrin" 2>/dev/null || echo "Z:${obrin//\//\\}")")
for row in "fileversion=0.1.0.9" "productversion=0.1.0.9" "prerelease=1" \
    "translation=0411,932" "FileDescription=一年分のカレンダーを表示" "FileVersion=0.1.0.9" \
    "InternalName=Obrin" "OriginalFilename=Obrin.exe" "ProductName=***" "ProductVersion=0.01" \
    "LegalTrademarks="; do
    expect_field "$version" "${row%%=*}" "${row#*=}" "version record ${row%%=*}"
done

# No bell came late after the last one counted.
expect_bells 2 "the end"

# Closing the window ends the program with code 0.
drive close >/dev/null
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    check_failed "still running after its window was closed"
else
    set +e
    wait "$app"
    code=$?
    set -e
    app=
    [[ $code -eq 0 ]] && pass "closed with exit code 0" || check_failed "exit code $code after closing"
fi

if [[ $failures -gt 0 ]]; then
    echo "end-to-end under Wine: $failures failed" >&2
    exit 1
fi
echo "end-to-end under Wine: all passed"
