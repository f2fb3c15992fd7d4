#!/usr/bin/env bash
# The year box's step keys on keyboard layouts without Latin letters, in the real program on a
# real X server: under Russian, Greek and Hebrew layouts (setxkbmap ru, gr, il, and ru,us with a
# Latin layout besides) the keys at the places of U and D step the year when let go, with or
# without Shift, Ctrl or Alt, once however long they are held, and the other letter keys type
# their letters. US and Dvorak are the controls: a Latin layout steps by its letters, wherever
# they are. Keys are pressed by their X key codes with xdotool; the year box is read through
# the clipboard with keys every layout has (Home, Shift+End, Ctrl+Insert), never Ctrl+A or
# Ctrl+C, whose letters these layouts lack. Runs in an Xvfb of its own, whose layout and key
# auto-repeat it sets.
#   non_latin_layouts.sh OBRIN
set -euo pipefail
obrin=$1

log=$(mktemp)
cleanup() {
    stop "${app:-}" "${recorder:-}" "${xvfb:-}"
    rm -f "$log" "${events:-}"
}
trap cleanup EXIT

# shellcheck source=tests/support/x11.sh
source "$(dirname "$0")/../support/x11.sh"
# shellcheck source=tests/support/harness.sh
source "$(dirname "$0")/../support/harness.sh"
on_failure() {
    echo "--- the program's output" >&2
    cat "$log" >&2
}

# A display of its own: the layout and the repeat settings are the server's.
start_private_xvfb 150 || fail "Xvfb did not start"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# Auto-repeat pinned: a first repeat after 250 ms, then 25 a second.
xset r on
xset r rate 250 25
xset q | grep -q 'auto repeat delay:  250 *repeat rate:  25' ||
    fail "the X server did not take the repeat delay and rate"

# The places of the keys, as X key codes: where the US layout has u, d and a. Taken from the
# server's own key map, not from the program's.
setxkbmap us
keycode_of() {
    xmodmap -pke | awk -v sym="$1" '$4 == sym && !found { print $2; found = 1 }'
}
at_u=$(keycode_of u)
at_d=$(keycode_of d)
at_a=$(keycode_of a)
[[ -n "$at_u" && -n "$at_d" && -n "$at_a" ]] || fail "the US layout has no u, d or a"
echo "places: U $at_u, D $at_d, A $at_a"

LANG=en_US.UTF-8 LC_ALL='' LANGUAGE='' QT_QPA_PLATFORM=xcb "$obrin" >"$log" 2>&1 &
app=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' | head -n 1) ||
    fail "no window titled Obrin appeared"
focus_year_box "$win"

# The text of the year box, copied as a user would with keys every layout has. The answer comes
# only once the program has worked through every key sent before. Leaves the text selected.
box_text() {
    local marker=nothing-copied-yet text=
    # xclip takes the clipboard with the marker from a process of its own, which may do so only
    # after this one has returned: it is read back before the keys copy over it. That process
    # stays to serve it until another client owns the clipboard: not with this command's
    # output, which would then never end.
    printf '%s' "$marker" | xclip -selection clipboard >/dev/null 2>&1
    for _ in $(seq 100); do
        text=$(timeout 10 xclip -o -selection clipboard 2>/dev/null) || text=
        [[ "$text" == "$marker" ]] && break
        sleep 0.1
    done
    [[ "$text" == "$marker" ]] || fail "waiting for xclip to hold the clipboard: it holds '$text'"
    xdotool key --clearmodifiers Home shift+End ctrl+Insert
    for _ in $(seq 60); do
        text=$(timeout 10 xclip -o -selection clipboard 2>/dev/null) || text=
        [[ -n "$text" && "$text" != "$marker" ]] && break
        sleep 0.25
    done
    [[ -n "$text" && "$text" != "$marker" ]] ||
        fail "waiting for the year box's text on the clipboard: nothing came"
    echo "$text"
}

year=$(box_text)
[[ "$year" =~ ^[0-9]{4}$ ]] || fail "the year box holds '$year' at start"
echo "opened on $year"

# Every key event the server delivers to the window, to see a held key repeat.
events=$(mktemp)
xev -id "$win" -event keyboard >"$events" &
recorder=$!
for _ in $(seq 50); do
    xdotool key --clearmodifiers shift
    grep -q 'Shift_L' "$events" && break
    sleep 0.2
done
grep -q 'Shift_L' "$events" || fail "waiting for the recorder to see the window's keys: it saw none"

# Real (not client-sent) presses of key code $1 in the recording from line $2 on.
presses_since() {
    awk -v code="keycode $1 " -v from="$2" 'NR >= from && /^KeyPress event/ { real = /synthetic NO/ }
        NR >= from && index($0, code) && real { n++; real = 0 }
        END { print n + 0 }' "$events"
}

# The next check starts from the year the box holds ($1), or, when it holds no year after a
# failed check, from the last year, typed back over it.
go_on_from() {
    if [[ "$1" =~ ^[0-9]{4}$ ]]; then
        year=$1
        return
    fi
    xdotool type "$year"
    local now
    now=$(box_text)
    [[ "$now" == "$year" ]] || fail "typing $year back, the box holds '$now'"
}

# Holds key code $1 until the server has repeated it four times, reads the box while it is
# held, lets it go and reads it again: it must step by $2 (1 or -1) on the release alone.
check_held() {
    local code=$1 by=$2 what=$3 from held now
    from=$(($(wc -l <"$events") + 1))
    xdotool keydown "$code"
    for _ in $(seq 100); do
        (($(presses_since "$code" "$from") >= 5)) && break
        sleep 0.05
    done
    (($(presses_since "$code" "$from") >= 5)) ||
        fail "holding $what: waiting for the server to repeat key $code, it did not"
    held=$(box_text)
    xdotool keyup "$code"
    now=$(box_text)
    expect "$what held, before it is let go" "$held" "$year"
    expect "$what held and let go, once" "$now" "$((year + by))"
    go_on_from "$now"
}

# Presses and lets go key code $1 while the modifier $2 is held: the year steps by $3.
check_with() {
    local code=$1 modifier=$2 by=$3 what=$4 now
    xdotool keydown "$modifier" keydown "$code" keyup "$code" keyup "$modifier"
    now=$(box_text)
    expect "$modifier+$what" "$now" "$((year + by))"
    go_on_from "$now"
}

# Key code $1 types $2 over the selected year, which is typed back afterwards.
check_typed() {
    local code=$1 letter=$2 now
    box_text >/dev/null
    xdotool key "$code"
    now=$(box_text)
    expect "the key at $3 types" "$now" "$letter"
    go_on_from "$letter"
}

# Sets the layout ($1, with setxkbmap's words) and checks the server's key map has the
# keysyms $2, $3 and $4 at the places of U, D and A.
use_layout() {
    # shellcheck disable=SC2034 # harness.sh's fail and check_failed name the run with it
    FAIL_LABEL="setxkbmap $1"
    # shellcheck disable=SC2086
    setxkbmap $1
    local want got
    want="$2 $3 $4"
    got="$(xmodmap -pke | awk -v u="$at_u" -v d="$at_d" -v a="$at_a" '
        $2 == u { su = $4 } $2 == d { sd = $4 } $2 == a { sa = $4 }
        END { print su, sd, sa }')"
    [[ "$got" == "$want" ]] || fail "the keys at U, D and A give $got, expected $want"
    echo "--- setxkbmap $1: $got at U, D and A"
}

# The layouts' letters at the places of U, D and A, from their xkb symbols files.
for layout in ru gr il; do
    case $layout in
    ru) use_layout ru Cyrillic_ghe Cyrillic_ve Cyrillic_ef && typed=ф ;;
    gr) use_layout gr Greek_theta Greek_delta Greek_alpha && typed=α ;;
    il) use_layout il hebrew_waw hebrew_gimel hebrew_shin && typed=ש ;;
    esac
    check_held "$at_u" 1 "the key at U"
    check_held "$at_d" -1 "the key at D"
    for modifier in shift ctrl alt; do
        check_with "$at_u" "$modifier" 1 "the key at U"
        check_with "$at_d" "$modifier" -1 "the key at D"
    done
    check_typed "$at_a" "$typed" A
done

# With a Latin layout besides, Qt gives the key at U as U while Ctrl is held and as г once
# Ctrl is let go first: one key all the same.
use_layout ru,us Cyrillic_ghe Cyrillic_ve Cyrillic_ef
xdotool keydown ctrl keydown "$at_u" keyup ctrl keyup "$at_u"
now=$(box_text)
expect "Ctrl+the key at U, Ctrl let go first" "$now" "$((year + 1))"
go_on_from "$now"
check_typed "$at_a" ф A

# The controls: a Latin layout steps by its letters, wherever they are.
use_layout us u d a
check_held "$at_u" 1 "U"
check_held "$at_d" -1 "D"
check_with "$at_u" ctrl 1 "U"
check_typed "$at_a" a A

use_layout "us -variant dvorak" g e a
check_held "$(keycode_of u)" 1 "Dvorak's U"
check_held "$(keycode_of d)" -1 "Dvorak's D"
check_typed "$at_u" g U
check_typed "$at_d" e D

end_checks
