#!/usr/bin/env bash
# The real program's calendar read by Debian's screen reader, Orca, in a right-to-left
# language: a click on a day of January, then Left, Left and Right, which on a mirrored page
# go to the next day, the next, and back. Orca must say the days in the order the page shows
# them: the clicked day, the two after it, then the one before. Orca runs without a speech
# server and logs what it would say in its debug file, read once Orca has ended.
#   orca_reads_calendar.sh OBRIN LANG
# Exit code 77 (skipped) only outside CI, when Orca is not installed.
set -euo pipefail
obrin=$1 lang=$2

source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/../support/orca.sh"
command -v orca >/dev/null || skip_or_fail "orca is not installed (scripts/install-deps installs it)"

own_session_bus "$@"
start_orca "$lang"

# A fixed today, so that the clicked day is known: 2026's January, a Thursday the 1st. The clock
# is faketime's library, preloaded into the program itself (faketime the command would run it as
# a child, whose window is not $app's); a sanitized build's runtime is told that this order is
# meant.
faketime_library=$(dpkg -L libfaketime 2>/dev/null | grep -m1 '/libfaketime\.so\.1$') ||
    skip_or_fail "libfaketime is not installed (scripts/install-deps installs faketime)"
start_program_on_x11 "$obrin" "$lang" LD_PRELOAD="$faketime_library" FAKETIME='@2026-06-15 12:00:00' \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
sleep 2

# January is the top-right calendar of a mirrored window; its third week row is about 80
# pixels under the window's top (the panel at 36, the row at 42 + 3 x 11 in the calendar).
# The click lands at the middle of that row, on the week's fourth day from the right.
eval "$(xdotool getwindowgeometry --shell "$win")"
x=$((WIDTH - 2 - 81))
y=$((36 + 1 + 72))
xdotool mousemove --window "$win" "$x" "$y" click 1
# Orca's debug file is written only at its end, so there is nothing to poll: the pauses give a
# loaded machine's Orca time to read the week row, and each day, before the next key.
sleep 3
for key in Left Left Right; do
    xdotool key "$key"
    sleep 2
done
end_orca

# The days Orca named, in order: the day of the month in each utterance that names a date of
# 2026 (the locale's own digits read as numbers).
said=$work/said.txt
grep " - SPEECH OUTPUT: '" "$log" | sed "s/.* - SPEECH OUTPUT: '//; s/'.*//" >"$said" || true
echo "--- what Orca said:"
cat "$said"
days=$(python3 - "$said" <<'PY'
import re, sys, unicodedata
days = []
for line in open(sys.argv[1], encoding="utf-8"):
    ascii = "".join(str(unicodedata.digit(c)) if c.isdigit() else c for c in line)
    numbers = [n for n in re.findall(r"\d+", ascii)]
    if "2026" in numbers and len(numbers) == 2:
        days.append(numbers[0] if numbers[1] == "2026" else numbers[1])
print(" ".join(days))
PY
)
echo "days said: $days"
read -r -a seq <<<"$days"
n=${#seq[@]}
((n >= 3)) || fail "Orca named $n days, not one after each of Left, Left and Right: $days"
# The keys: Left twice goes on a day each time on a mirrored page, Right comes back.
d=${seq[n - 3]}
[[ "${seq[n - 2]}" == $((d + 1)) && "${seq[n - 1]}" == "$d" ]] ||
    fail "after Left, Left and Right Orca said the days ${seq[*]:n-3}, not the next, the next and back"
# When the click put the calendar in focus, Orca read the week row: in the order shown, right to
# left, it is the days one after another.
if ((n > 3)); then
    for ((i = 1; i < n - 3; i++)); do
        [[ "${seq[i]}" == $((seq[i - 1] + 1)) ]] ||
            fail "Orca read the week row as ${seq[*]:0:n-3}, not day after day"
    done
fi
echo "ok: Orca read the days in the order the mirrored page shows them: ${seq[*]}"
