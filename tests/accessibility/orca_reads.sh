#!/usr/bin/env bash
# The real program read by Debian's screen reader, Orca, in a private Xvfb with a session bus
# and accessibility bus of its own. Orca runs without a speech server and logs what it would
# say ("SPEECH OUTPUT") in its debug file, which it writes out late: the file is read when
# Orca has ended. Each utterance is tied to the object Orca follows as it speaks (its
# "locusOfFocus", named in the file by role and name) and to the keys Orca has seen pressed
# before it, in the file's own order (no clock).
#   - When the window opens, before the first key, Orca speaks the year box's name and the
#     whole year while it follows the year box.
#   - Home, Ctrl+Right and Ctrl+Left in the year box (Orca asks for the word at the caret)
#     leave the program answering: Up then steps the year.
#   - After that step Orca speaks the new year while it follows the year box.
#   - The year box's name, on the bus and in what Orca says at the opening, is the catalogue's
#     word for "Year" in LANG (translations/obrin_<lang>.ts, read by the test itself; English
#     where there is no catalogue).
#   - With flat-review, in flat review (the keypad's current and next line) Orca reads the
#     calendars' title arrows by the catalogue's names.
#   orca_reads.sh OBRIN ATSPI_PROBE LANG TRANSLATIONS_DIR [flat-review]
# Exit code 77 (skipped) only outside CI, when Orca is not installed.
set -euo pipefail
obrin=$1 probe=$2 lang=$3 translations=$4 flat_review=${5:-}

source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/../support/catalogue.sh"
source "$(dirname "$0")/../support/orca.sh"
# What the program must call the year box and the calendars' arrows in LANG.
year_name=$(catalogue_text "$translations" "$lang" obrin::TForm1 Year) ||
    fail "no entry for the year box's name in the catalogue for $lang"
previous=$(catalogue_text "$translations" "$lang" obrin::MonthCalendar "Previous month") ||
    fail "no entry for \"Previous month\" in the catalogue for $lang"
next_month=$(catalogue_text "$translations" "$lang" obrin::MonthCalendar "Next month") ||
    fail "no entry for \"Next month\" in the catalogue for $lang"
if ! command -v orca >/dev/null; then
    skip_or_fail "orca is not installed (scripts/install-deps installs it)"
fi

own_session_bus "$@"
start_orca "$lang"
# As a desktop starts it: Qt's bridge is turned on by the screen reader's being there.
start_program_on_x11 "$obrin" "$lang"

# The year box as the bus shows it: name and text. Answers only while the program does.
year_box() {
    within 20 "the accessibility probe's reading of the window" "$probe" "$app" tree 2>/dev/null |
        awk -F'\t' '$2 == "text" && $5 ~ /^[0-9][0-9][0-9][0-9]$/ { print $3 "\t" $5; exit }'
}
# Waits until the year box holds $1; fails after a bound, as a program that hangs never does.
expect_year() {
    for _ in $(seq 150); do
        [[ "$(year_box | cut -f2)" == "$1" ]] && return 0
        kill -0 "$app" 2>/dev/null || fail "$2: the program ended"
        sleep 0.2
    done
    fail "$2: the year box does not hold $1 (the program does not answer?)"
}

for _ in $(seq 150); do
    box=$(year_box)
    [[ -n "$box" ]] && break
    sleep 0.2
done
[[ -n "$box" ]] || fail "the year box is not on the bus"
name=$(cut -f1 <<<"$box")
year=$(cut -f2 <<<"$box")
[[ -n "$name" ]] || fail "the year box has no name"

# Orca writes its file in blocks: a harmless Shift makes it log more, and so write out what it
# has said. Waits until it has said something with the number $1 in it.
wait_said() {
    for _ in $(seq 120); do
        grep -Eq "SPEECH OUTPUT: '(.*[^0-9])?$1([^0-9].*)?'" "$log" 2>/dev/null && return 0
        within 10 "xdotool (key)" xdotool key shift
        sleep 0.5
    done
    fail "Orca did not say $1"
}

# The window's opening is read first: Orca reads events in its own time.
wait_said "$year"

# Word by word through the year, as Orca reads it; then a step.
within 10 "xdotool (key)" xdotool key Home
within 10 "xdotool (keydown)" xdotool keydown ctrl key Right keyup ctrl
expect_year "$year" "after Ctrl+Right"
within 10 "xdotool (keydown)" xdotool keydown ctrl key Left keyup ctrl
expect_year "$year" "after Ctrl+Left"
within 10 "xdotool (key)" xdotool key Up
next=$((year + 1))
expect_year "$next" "after Up"

wait_said "$next"

# Flat review, as a user explores what the window shows: the current line (the year box's),
# then the next, the calendars' titles, where the arrows are.
if [[ -n "$flat_review" ]]; then
    within 10 "xdotool (key)" xdotool key KP_Up
    sleep 1
    within 10 "xdotool (key)" xdotool key KP_Prior
    for _ in $(seq 60); do
        grep "SPEECH OUTPUT" "$log" 2>/dev/null | grep -qF "$next_month" && break
        within 10 "xdotool (key)" xdotool key shift
        sleep 0.5
    done
fi
end_orca

# Every utterance, in the file's order: the keys Orca had seen pressed before it, Shift and
# Control left out (none at the window's opening), the object it followed ("role | name"), and
# the text.
utterances=$work/said.txt
awk '
    /Changing locusOfFocus from .* to \[.*\]\. Notify/ {
        locus = $0
        sub(/.* to \[/, "", locus)
        sub(/\]\. Notify.*/, "", locus)
    }
    /^KEYBOARD_EVENT: +type=/ { pressed = /ATSPI_KEY_PRESSED_EVENT/ }
    pressed && /^ +keyval_name=\(/ {
        key = $0
        sub(/.*keyval_name=\(/, "", key)
        sub(/\).*/, "", key)
        if (key !~ /^(Shift|Control)_/) keys = keys (keys == "" ? "" : " ") key
        pressed = 0
    }
    / - SPEECH OUTPUT: \047/ {
        text = $0
        sub(/.* - SPEECH OUTPUT: \047/, "", text)
        # (What flat review says is logged with its voice settings in a list: '...'[{...}].)
        sub(/\047 *\[?\{.*$/, "", text)
        printf "%s\t%s\t%s\n", keys, locus, text
    }' "$log" >"$utterances"
echo "--- what Orca said (keys seen before, object followed, text):"
cat "$utterances"
# What Orca said while it followed the year box; $1 selects by the keys seen before: "" for the
# window's opening, "any" for all.
year_box_said() {
    awk -F'\t' -v keys="$1" -v box="text | $name" \
        '$2 == box && (keys == "any" || $1 == keys) { print $3 }' "$utterances"
}
whole() { grep -Eq "(^|[^0-9])$1([^0-9]|\$)"; }

opening=$(year_box_said "")
whole "$year" <<<"$opening" || fail "at the window's opening Orca did not say $year of the year box"
[[ "$name" == "$year_name" ]] || fail "the year box is named '$name' on the bus, not '$year_name'"
grep -qF "$year_name" <<<"$opening" ||
    fail "at the window's opening Orca did not say the year box's name '$year_name'"
whole "${year:0:3}" <<<"$opening" && fail "at the window's opening Orca said ${year:0:3} of the year box"
year_box_said any | whole "$next" || fail "after Up Orca did not say $next of the year box"
echo "Orca said the year box's name '$year_name' and year at the opening, and the year after the step"
if [[ -n "$flat_review" ]]; then
    # What Orca said once flat review began (its first key, KP_Up, seen).
    review=$(awk -F'\t' '$1 ~ /(^| )KP_Up( |$)/ { print $3 }' "$utterances")
    grep -qF "$previous" <<<"$review" || fail "in flat review Orca did not say '$previous'"
    grep -qF "$next_month" <<<"$review" || fail "in flat review Orca did not say '$next_month'"
    echo "Orca read the arrows as '$previous' and '$next_month'"
fi
