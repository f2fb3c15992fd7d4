#!/usr/bin/env bash
# The real program on a Wayland desktop: a headless sway session with a PulseAudio server that
# plays into a null sink. Keys come from a virtual keyboard (wtype), the window's state is read
# over the accessibility bus (atspi_probe), and every bell the program sounds is counted as one
# "bell" stream in the sound server's log.
#
#   wayland_session.sh OBRIN ATSPI_PROBE OUT_DIR
#
# sway will not run as root: run as root, the test runs the session as the user obrin-test,
# made when missing, from a copy of what it needs in a private folder. OUT_DIR receives the
# screenshot and, on a failure, the logs. Exit code 77 (skipped) only outside CI, when the
# session cannot be had on this machine at all. OBRIN_SESSION_LIMIT (seconds, 120 by default)
# bounds the whole session; ctest's TIMEOUT leaves a minute beyond it.
set -euo pipefail
source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/../support/probe.sh"
source "$(dirname "$0")/../support/session.sh"
source "$(dirname "$0")/session_checks.sh"

# ---------------------------------------------------------------------------------------------
# The session itself, run as an unprivileged user inside its own D-Bus session.
# ---------------------------------------------------------------------------------------------
run_session() {
    local dir=$1
    cd "$dir"
    local obrin=$dir/obrin probe=$dir/atspi_probe
    # Global, for the clean-up when the shell exits.
    app= keyboard= sway= pulse=

    on_failure() { keep_tree; }
    trap 'stop "${app:-}" "${keyboard:-}" "${sway:-}" "${pulse:-}"' EXIT

    # Sound: a PulseAudio server that counts the bells.
    start_bell_counter

    # The compositor: windows float at their own size, and the session's addresses are written
    # out once it runs.
    cat >sway.config <<EOF
xwayland disable
output HEADLESS-1 resolution 1280x720 position 0 0
for_window [app_id=".*"] floating enable
for_window [title=".*"] floating enable
exec printf '%s\n%s\n' "\$WAYLAND_DISPLAY" "\$SWAYSOCK" >"$dir/session.tmp" && mv "$dir/session.tmp" "$dir/session"
EOF
    sway -c sway.config >sway.log 2>&1 &
    sway=$!
    for _ in $(seq 150); do
        [[ -s session ]] && break
        kill -0 "$sway" 2>/dev/null || fail "sway ended: $(tail -n 5 sway.log)"
        sleep 0.1
    done
    [[ -s session ]] || fail "sway did not start"
    { read -r WAYLAND_DISPLAY && read -r SWAYSOCK; } <session
    export WAYLAND_DISPLAY SWAYSOCK
    unset DISPLAY

    # A headless seat has no keyboard of its own, and between two virtual keyboards the first key
    # of the next one is lost: one keyboard stands for the whole test.
    wtype -s 3600000 >/dev/null 2>&1 &
    keyboard=$!

    # The program as a Wayland session starts it: no X display, no choice of Qt platform.
    # The year on both sides of the program's reading of the clock, in case a New Year comes
    # between them.
    local year_before
    year_before=$(date +%Y)
    XDG_SESSION_TYPE=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$obrin" >obrin.out 2>obrin.err &
    app=$!

    # --- helpers -----------------------------------------------------------------------------
    key() { within 10 "the virtual keyboard to send '$*'" wtype "$@"; }
    press() { press_on_bus "push button" "$1"; }
    swaymsg_() { within 10 "sway's answer to swaymsg $*" swaymsg "$@"; }

    # --- start-up ----------------------------------------------------------------------------
    wait_for_start "$year_before"
    expect_year "$today" "$today" "at start"
    echo "opened on $today with January to December of $today"
    # Qt chose Wayland by itself: this session has no X display to fall back on.
    grep -q libQt6WaylandClient /proc/"$app"/maps || fail "the program is not on Qt's Wayland platform"

    # --- the window's size -------------------------------------------------------------------
    local size frame
    size=$(swaymsg_ -t get_tree -r |
        jq -r --argjson pid "$app" '.. | objects | select(.pid? == $pid) |
            "\(.geometry.width)x\(.geometry.height)"' | head -n 1)
    frame=$(tree | awk -F'\t' '$1 == 1 { print $3 "|" $7; exit }')
    echo "client area: $size (compositor), window $frame (accessibility)"
    [[ "$size" == 1004x333 ]] || fail "client area $size, expected 1004x333"
    [[ "$frame" == "Obrin|1004x333" ]] || fail "window '$frame', expected Obrin of 1004x333"

    # --- typing ------------------------------------------------------------------------------
    # The year box has the focus with its text selected: typing replaces the year.
    local focus=
    box_focused() {
        focus=$(tree | awk -F'\t' '$1 == 2 && $2 == "text" { print $6; exit }')
        [[ "$focus" == *focused* ]]
    }
    poll "$wait_limit" box_focused || fail "the year box does not have the focus ($focus)"
    key 2004
    expect_year 2004 2004 "typing 2004"
    echo "typed 2004"

    # --- the buttons, through their accessible action ---------------------------------------
    expect_plus_and_minus

    # --- the four keys, with and without modifiers ------------------------------------------
    local -a steps=(
        "-k Up|2005" "-k u|2006" "-k Down|2005" "-k d|2004"
        "-M shift -k Up -m shift|2005" "-M ctrl -k Down -m ctrl|2004"
        "-M alt -k U -m alt|2005" "-M shift -k D -m shift|2004"
    )
    local step
    for step in "${steps[@]}"; do
        # shellcheck disable=SC2086
        key ${step%|*}
        expect_year "${step#*|}" "${step#*|}" "wtype ${step%|*}"
    done
    echo "Up, U, Down and D step the year, with Shift, Ctrl or Alt as well"

    # --- a held key: many repeats, one step when it is let go --------------------------------
    # Read while it is still down (1.5 s into a hold of 6 s, past sway's repeat delay of 600
    # ms), and again once it is let go.
    expect_unchanged_while_held Up 6 2004 1.5 \
        within 30 "the virtual keyboard to hold Up" wtype -P Up -s 6000 -p Up
    expect_year 2005 2005 "Up held for 6 s, then let go"
    key -k Down
    expect_year 2004 2004 "Down after the held Up"
    echo "a held Up stepped once"

    # --- the 9999 limit ----------------------------------------------------------------------
    key -k End 5
    expect_year 9999 9999 "a fifth digit"
    press "+"
    press "-"
    expect_year 9998 9998 "+ then - at 9999"
    echo "20045 became 9999; + kept it at 9999"

    # The same hold on a digit types it again and again (2, 22, ... 22222, which shows as
    # 9999): this session does repeat held keys, so the held Up above was repeated too.
    key -M ctrl -k a -m ctrl -P 2 -s 2000 -p 2
    expect_year 9999 9999 "2 held for 1.5 s"
    echo "a held 2 was typed over and over, to 9999"
    expect_bells 0 "before anything was wrong"

    # --- the bell: one per text that is no number --------------------------------------------
    key -M ctrl -k a -m ctrl x
    expect_year x 9999 "typing x"
    expect_bells 1 "after typing x"
    key y
    expect_year xy 9999 "typing y"
    expect_bells 2 "after typing y"
    grep -q -m 1 'application.name = "Obrin"' pulse.log || fail "the bell streams do not name Obrin"
    echo "each text that is no number rang the bell once: 2 bell streams"

    # --- the error box ---------------------------------------------------------------------
    key -k Down
    two_windows() { tree | awk -F'\t' '$1 == 1 { n++ } END { exit n >= 2 ? 0 : 1 }'; }
    poll "$wait_limit" two_windows || true
    local dialog
    dialog=$(tree | awk -F'\t' '$1 == 1 { n++ } n >= 2 { print }')
    [[ -n "$dialog" ]] || fail "no error box after Down on 'xy'"
    echo "error box:"
    printf '%s\n' "$dialog" | sed 's/^/    /'
    printf '%s\n' "$dialog" | awk -F'\t' '$1 == 1 && $3 == "Obrin" { ok = 1 } END { exit !ok }' ||
        fail "the error box is not captioned Obrin"
    printf '%s\n' "$dialog" | grep -qF "'xy' は整数ではありません." ||
        fail "the error box does not say \"'xy' は整数ではありません.\""
    press OK
    local windows=
    one_window() {
        windows=$(tree | awk -F'\t' '$1 == 1 { n++ } END { print n }')
        [[ "$windows" == 1 ]]
    }
    poll "$wait_limit" one_window || fail "the error box is still open after OK"
    expect_year xy 9999 "after OK"
    key -M ctrl -k a -m ctrl 2004
    expect_year 2004 2004 "typing 2004 after the error box"
    expect_bells 2 "after the error box"
    echo "the error box showed its caption and text; after OK the program went on"

    # --- a screenshot ------------------------------------------------------------------------
    within 30 "grim's screenshot" grim shot.png
    echo "screenshot taken"

    # --- no sound server: one word on standard error, then quiet -----------------------------
    stop "$pulse"
    pulse_gone() { ! kill -0 "$pulse" 2>/dev/null; }
    poll 10 pulse_gone || fail "PulseAudio still runs 10 s after it was asked to end"
    wait "$pulse" 2>/dev/null || true
    pulse=
    key -M ctrl -k a -m ctrl q
    expect_year q 2004 "typing q without a sound server"
    key r
    expect_year qr 2004 "typing r without a sound server"
    local said
    said=$(grep -c 'the bell cannot be heard' obrin.err || true)
    if compgen -G '/dev/snd/pcm*p' >/dev/null; then
        # A sound card: ALSA's default device may well play the bell.
        ((said <= 1)) || fail "told $said times that the bell cannot sound"
    else
        ((said == 1)) || fail "told $said times that the bell cannot sound, expected once: $(cat obrin.err)"
    fi
    grep -q '^ALSA lib' obrin.err && fail "ALSA's own messages reached standard error: $(cat obrin.err)"
    echo "without a sound server: told once on standard error"

    # --- closing the window ends the program -------------------------------------------------
    swaymsg_ "[pid=$app] kill" >/dev/null
    expect_clean_end 20 "closing the window"
}

# ---------------------------------------------------------------------------------------------
# The entry: find or make the user, copy what the session needs, run it, keep its results.
# ---------------------------------------------------------------------------------------------
in_session "$@"

obrin=$1 probe=$2 out=$3

need_tools sway swaymsg wtype grim pulseaudio pactl dbus-run-session jq
private_session wayland "$out" sway.log pulse.log obrin.err tree.txt
session_copy obrin="$obrin" atspi_probe="$probe"
session_env+=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
# A sanitized build's options go along with the program, but for the leak check: Qt 6.4's
# Wayland plugin never frees the primary-selection source that each selection of the year box
# makes, with its copy of the text, and those leaks have no frame of their own to suppress them
# by. The X11 tests check the program's own leaks; here memory errors and undefined behaviour
# are still caught.
[[ -n "${ASAN_OPTIONS:-}" ]] && ASAN_OPTIONS+=:detect_leaks=0
run_private_session "${OBRIN_SESSION_LIMIT:-120}"
