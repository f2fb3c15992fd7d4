#!/usr/bin/env bash
# The real program on the two desktops most Linux users run, each as a headless session of its
# own compositor with Xwayland beside it, as a desktop session has:
#
#   gnome    mutter; keys through mutter's remote desktop service (mutter_keyboard)
#   plasma   KWin; keys through KWin's fake input protocol (kwin_keyboard)
#
# The window's state is read over the accessibility bus (atspi_probe), and every bell the
# program sounds is counted as one "bell" stream of a PulseAudio server with a null sink.
# A screenshot comes through the compositor's own service (mutter_screenshot through PipeWire,
# kwin_screenshot).
#
#   desktop_session.sh gnome|plasma OBRIN ATSPI_PROBE KEYBOARD SCREENSHOT OUT_DIR
#
# Run as root, the session runs as the user obrin-test, made when missing, from a copy of what
# it needs in a private folder. OUT_DIR receives the screenshot (DESKTOP-screenshot.png) and,
# on a failure, the logs. Exit code 77 (skipped) only outside CI, when the session cannot be
# had on this machine at all. OBRIN_SESSION_LIMIT (seconds, 120 by default) bounds the whole
# session; ctest's TIMEOUT leaves a minute beyond it.
set -euo pipefail
source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/../support/probe.sh"
source "$(dirname "$0")/../support/session.sh"
source "$(dirname "$0")/session_checks.sh"

# Linux evdev key codes, as both compositors take them.
declare -A code=(
    [1]=2 [2]=3 [3]=4 [4]=5 [5]=6 [6]=7 [7]=8 [8]=9 [9]=10 [0]=11
    [tab]=15 [q]=16 [r]=19 [y]=21 [u]=22 [enter]=28 [ctrl]=29 [a]=30 [d]=32 [shift]=42
    [x]=45 [alt]=56 [space]=57 [f4]=62 [up]=103 [end]=107 [down]=108
)

# ---------------------------------------------------------------------------------------------
# The session itself, run as an unprivileged user inside its own D-Bus session.
# ---------------------------------------------------------------------------------------------
run_session() {
    local dir=$1 desktop=$2
    cd "$dir"
    local obrin=$dir/obrin probe=$dir/atspi_probe
    # Global, for the clean-up when the shell exits.
    app= compositor= pulse= KEYS_PID= pipewire= wireplumber=

    FAIL_LABEL=$desktop
    on_failure() { keep_tree; }
    trap 'stop "${app:-}" "${KEYS_PID:-}" "${compositor:-}" "${wireplumber:-}" "${pipewire:-}" \
        "${pulse:-}"' EXIT

    # Sound: a PulseAudio server that counts the bells.
    start_bell_counter

    # --- the compositor, and the environment a session of it gives its programs ------------
    export WAYLAND_DISPLAY=obrin-wayland XDG_SESSION_TYPE=wayland
    unset DISPLAY XAUTHORITY
    if [[ $desktop == gnome ]]; then
        export XDG_CURRENT_DESKTOP=GNOME
        # PipeWire and its session manager, for mutter's screen cast (the screenshot).
        pipewire >pipewire.log 2>&1 &
        pipewire=$!
        for _ in $(seq 100); do
            [[ -S "$XDG_RUNTIME_DIR/pipewire-0" ]] && break
            sleep 0.1
        done
        wireplumber >wireplumber.log 2>&1 &
        wireplumber=$!
        mutter --wayland --headless --virtual-monitor 1280x1024 \
            --wayland-display="$WAYLAND_DISPLAY" >compositor.log 2>&1 &
        compositor=$!
        # Ready once its remote desktop service is on the bus and Xwayland has a display.
        mutter_ready() {
            kill -0 "$compositor" 2>/dev/null || fail "mutter ended: $(tail -n 5 compositor.log)"
            within 10 "the session bus's answer whether mutter's remote desktop is on it" \
                dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop \
                2>/dev/null | grep -q 'boolean true' &&
                grep -q 'Using public X11 display' compositor.log
        }
        poll 30 mutter_ready || fail "mutter did not start within 30 s: $(tail -n 5 compositor.log)"
        DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' compositor.log)
        XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    else
        export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
        # Debian's kwin_wayland carries a file capability (cap_sys_resource) that a container
        # refuses to grant; a plain copy has none and runs. KWin hands its session's programs
        # the Xwayland display: the one it starts writes it out.
        install -m 755 /usr/bin/kwin_wayland kwin_wayland
        cat >kwin-session.sh <<EOF
#!/bin/sh
env >"$dir/env.tmp" && mv "$dir/env.tmp" "$dir/kwin-env"
exec sleep infinity
EOF
        chmod 755 kwin-session.sh
        # What KWin's scripts print goes to its debug log.
        KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
            QT_LOGGING_RULES='kwin_scripting.debug=true' \
            ./kwin_wayland --virtual --width 1280 --height 1024 --socket "$WAYLAND_DISPLAY" \
            --no-lockscreen --xwayland --exit-with-session "$dir/kwin-session.sh" \
            >compositor.log 2>&1 &
        compositor=$!
        kwin_ready() {
            kill -0 "$compositor" 2>/dev/null || fail "KWin ended: $(tail -n 5 compositor.log)"
            [[ -s kwin-env ]]
        }
        poll 30 kwin_ready || fail "KWin did not start within 30 s: $(tail -n 5 compositor.log)"
        DISPLAY=$(sed -n 's/^DISPLAY=//p' kwin-env)
        XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' kwin-env)
    fi
    [[ -n "$DISPLAY" ]] || fail "the session has no Xwayland display"
    export DISPLAY XAUTHORITY

    # --- the keyboard: one sender holds the compositor's input session for the whole test ---
    coproc KEYS { "$dir/keyboard" 2>keyboard.err; }
    keys() {
        local reply=
        echo "$*" >&"${KEYS[1]}"
        read -r -t 20 reply <&"${KEYS[0]}" || true
        [[ "$reply" == ok ]] ||
            fail "gave up waiting for the key sender to take '$*': no 'ok' within 20 s: $(cat keyboard.err)"
    }
    # Taps the keys named, one after the other ("2 0 0 4", "end").
    tap() {
        local key codes=()
        for key in "$@"; do codes+=("${code[$key]}"); done
        keys tap "${codes[@]}"
    }
    # Taps $2 with the modifier $1 held.
    chord() {
        keys down "${code[$1]}"
        keys tap "${code[$2]}"
        keys up "${code[$1]}"
    }
    # Holds $1 down for $2 seconds: the time a person holds a key, not a wait for anything.
    # With $3, the year box is read before the key is let go (so the hold lasts as long as the
    # reading too) and must hold $3: a held key steps nothing while it is down.
    hold() {
        local got
        keys down "${code[$1]}"
        sleep "$2"
        if [[ -n "${3:-}" ]]; then
            got=$(year_box)
            [[ "$got" == "$3" ]] ||
                fail "$1 held for $2 s: while it was still down the year box holds '$got', expected '$3'"
        fi
        keys up "${code[$1]}"
    }
    # mutter loses the keys sent in the first moments of its input session (without this, the
    # "20" of the first "2004" went missing): one that does nothing goes first, while the
    # program is still to start, and its window, which the typing waits for, comes seconds
    # later. mutter shows no sign of its own when its keyboard is ready.
    tap shift

    # --- the program, as the session starts it: no choice of Qt platform --------------------
    # The year on both sides of the program's reading of the clock, in case a New Year comes
    # between them.
    local year_before
    year_before=$(date +%Y)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$obrin" >obrin.out 2>obrin.err &
    app=$!

    # --- helpers -----------------------------------------------------------------------------
    # The role and name of the object of the main window that has the focus.
    focused() { tree | awk -F'\t' '$1 >= 2 && $6 ~ /focused/ { print $2 "|" $3; exit }'; }
    windows() { tree | awk -F'\t' '$1 == 1 { n++ } END { print n + 0 }'; }

    # Waits until the object "$1" (role|name) has the focus.
    expect_focus() {
        local now=
        focus_on() {
            now=$(focused)
            [[ "$now" == "$1" ]]
        }
        poll "$wait_limit" focus_on "$1" || fail "$2: after $wait_limit s the focus is on '$now', expected '$1'"
    }
    # Moves the focus with Tab, as a keyboard user does, until "$1" (role|name) has it.
    tab_to() {
        local before now
        for _ in $(seq 8); do
            before=$(focused)
            [[ "$before" == "$1" ]] && return 0
            tap tab
            focus_moved() {
                now=$(focused)
                [[ -n "$now" && "$now" != "$before" ]]
            }
            poll 5 focus_moved || true
        done
        [[ "$(focused)" == "$1" ]] || fail "Tab never reached '$1'"
    }
    # Presses the push button "$1" from the keyboard and brings the focus back to the year box.
    press() {
        tab_to "push button|$1"
        tap space
        tab_to "text|Year"
    }

    # KWin's view of the program's window: desktop file|client area|caption|frame. KWin
    # decorates the window itself, so the client's surface is the client area.
    kwin_window() {
        local n id line=
        cat >window.js <<EOF
for (const w of workspace.clientList()) {
    if (w.pid == $1)
        print("obrin-window|" + w.desktopFileName + "|" + w.bufferGeometry.width + "x" +
              w.bufferGeometry.height + "|" + w.caption + "|" + w.frameGeometry.width + "x" +
              w.frameGeometry.height);
}
EOF
        n=$(grep -c 'obrin-window|' compositor.log || true)
        id=$(within 10 "KWin's answer to loading a script" \
            dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.loadScript string:"$dir/window.js" string:"obrin-window-$n" |
            awk '/int32/ { print $2 }')
        [[ -n "$id" ]] || fail "KWin did not load the script"
        within 10 "KWin's answer to running the script" \
            dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.start >/dev/null || fail "KWin did not run the script"
        for _ in $(seq 50); do
            line=$(grep 'obrin-window|' compositor.log | sed -n "$((n + 1))p")
            [[ -n "$line" ]] && break
            sleep 0.1
        done
        echo "${line#*obrin-window|}"
    }

    # --- start-up ----------------------------------------------------------------------------
    wait_for_start "$year_before"
    expect_year "$today" "$today" "at start"
    echo "opened on $today with January to December of $today"

    # A Wayland client of the compositor, though the session offers Xwayland too.
    grep -q libQt6WaylandClient /proc/"$app"/maps ||
        fail "the program is not on Qt's Wayland platform (Xwayland at $DISPLAY): $(cat obrin.err)"
    grep -q libQt6XcbQpa /proc/"$app"/maps && fail "the program loaded Qt's X11 platform"
    echo "a Wayland client of the compositor, not of Xwayland at $DISPLAY"

    # --- the window ------------------------------------------------------------------------
    local frame
    frame=$(tree | awk -F'\t' '$1 == 1 { print $3 "|" $7; exit }')
    echo "window $frame (accessibility)"
    [[ "$frame" == "Obrin|1004x333" ]] || fail "window '$frame', expected Obrin of 1004x333"
    if [[ $desktop == plasma ]]; then
        # KWin's own view, through a script of the kind Plasma's tools load: the client area,
        # and the desktop file it took the window's name and icon from (the Wayland app id).
        # "obrin": the name of the desktop file the package installs (data/obrin.desktop).
        # Its frame is KWin's: a title bar above the client area (Breeze's, as Plasma has).
        local seen frame_height
        seen=$(kwin_window "$app")
        echo "KWin: $seen (desktop file, client area, caption, frame)"
        [[ "${seen%|*}" == "obrin|1004x333|Obrin" ]] ||
            fail "KWin sees '$seen', expected obrin|1004x333|Obrin"
        frame_height=${seen##*|1004x}
        [[ "$frame_height" =~ ^[0-9]+$ ]] && ((frame_height > 333)) ||
            fail "KWin drew no title bar: frame ${seen##*|}"
    fi

    # The year box has the focus with its text selected: typing replaces the year.
    expect_focus "text|Year" "at start"

    # What the desktop's user sees now. Not a check: a picture for people to look at, which
    # may fail (or not come within 30 s) without failing the test.
    if timeout -k 5 30 "$dir/screenshot" shot.png 2>screenshot.err; then
        echo "screenshot taken"
    else
        echo "no screenshot within 30 s: $(cat screenshot.err)"
    fi
    tap 2 0 0 4
    expect_year 2004 2004 "typing 2004"
    echo "the year box had the focus; typed 2004 over the year"

    # --- the buttons, pressed from the keyboard ---------------------------------------------
    expect_plus_and_minus

    # --- the four keys, alone and with a modifier --------------------------------------------
    local -a steps=(
        "up|2005" "u|2006" "down|2005" "d|2004"
        "shift up|2005" "ctrl down|2004" "alt u|2005" "shift d|2004"
    )
    local step keys_of
    for step in "${steps[@]}"; do
        keys_of=${step%|*}
        # shellcheck disable=SC2086
        if [[ $keys_of == *" "* ]]; then chord $keys_of; else tap $keys_of; fi
        expect_year "${step#*|}" "${step#*|}" "$keys_of"
    done
    echo "Up, U, Down and D step the year, with Shift, Ctrl or Alt as well"

    # --- held keys ---------------------------------------------------------------------------
    # A held digit types itself again and again (2, 22, ... 22222, which shows as 9999): this
    # session repeats held keys. The repeat is the compositor's default, as the session's home
    # is new and holds no setting of it.
    chord ctrl a
    hold 2 1.5
    expect_year 9999 9999 "2 held for 1.5 s"
    echo "a held 2 was typed over and over, to 9999"
    chord ctrl a
    tap 2 0 0 4
    expect_year 2004 2004 "typing 2004 again"
    # So a held Up is repeated too: it steps nothing while it is down (read 1.5 s into the hold,
    # past the repeat delay), and once, when it is let go.
    hold up 1.5 2004
    expect_year 2005 2005 "Up held for 1.5 s, then let go"
    tap down
    expect_year 2004 2004 "Down after the held Up"
    echo "a held Up stepped once"

    # --- the 9999 limit ----------------------------------------------------------------------
    tap end 5
    expect_year 9999 9999 "a fifth digit"
    echo "20045 became 9999"
    expect_bells 0 "before anything was wrong"

    # --- the bell: one per text that is no number --------------------------------------------
    chord ctrl a
    tap x
    expect_year x 9999 "typing x"
    expect_bells 1 "after typing x"
    tap y
    expect_year xy 9999 "typing y"
    expect_bells 2 "after typing y"
    grep -q -m 1 'application.name = "Obrin"' pulse.log || fail "the bell streams do not name Obrin"
    echo "each text that is no number rang the bell once: 2 bell streams"

    # --- the error box ---------------------------------------------------------------------
    tap down
    local n=
    two_windows() {
        n=$(windows)
        ((n >= 2))
    }
    poll "$wait_limit" two_windows || true
    local dialog
    dialog=$(tree | awk -F'\t' '$1 == 1 { n++ } n >= 2 { print }')
    [[ -n "$dialog" ]] || fail "no error box after Down on 'xy'"
    printf '%s\n' "$dialog" | awk -F'\t' '$1 == 1 && $3 == "Obrin" { ok = 1 } END { exit !ok }' ||
        fail "the error box is not captioned Obrin"
    printf '%s\n' "$dialog" | grep -qF "'xy' は整数ではありません." ||
        fail "the error box does not say \"'xy' は整数ではありません.\""
    # Its OK button has the focus: Enter closes it.
    tap enter
    one_window() {
        n=$(windows)
        ((n == 1))
    }
    poll "$wait_limit" one_window || fail "the error box is still open $wait_limit s after Enter"
    expect_year xy 9999 "after the error box"
    expect_focus "text|Year" "after the error box"
    chord ctrl a
    tap 2 0 0 4
    expect_year 2004 2004 "typing 2004 after the error box"
    expect_bells 2 "after the error box"
    echo "the error box showed its caption and text; Enter closed it and the program went on"

    # --- closing the window as its user does: Alt+F4 -----------------------------------------
    chord alt f4
    expect_clean_end 10 "Alt+F4"
}

# ---------------------------------------------------------------------------------------------
# The entry: find or make the user, copy what the session needs, run it, keep its results.
# ---------------------------------------------------------------------------------------------
in_session "$@"

desktop=$1 obrin=$2 probe=$3 keyboard=$4 screenshot=$5 out=$6

case $desktop in
gnome) need_tools mutter pipewire wireplumber gst-launch-1.0 ;;
plasma) need_tools kwin_wayland ;;
*)
    echo "desktop_session.sh: no desktop '$desktop' (gnome, plasma)" >&2
    exit 2
    ;;
esac
need_tools pulseaudio pactl dbus-run-session dbus-send

private_session "$desktop" "$out" compositor.log keyboard.err pulse.log obrin.err tree.txt \
    screenshot.err pipewire.log wireplumber.log
session_copy obrin="$obrin" atspi_probe="$probe" keyboard="$keyboard" screenshot="$screenshot" \
   
# The desktop file and icon, where the package puts them for everyone (here in the session's
# own data folder): the desktop takes the window's name and icon from them.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
install -D -m 644 "$source_dir/data/obrin.desktop" \
    "$dir/home/.local/share/applications/obrin.desktop"
install -D -m 644 "$source_dir/data/obrin.svg" \
    "$dir/home/.local/share/icons/hicolor/scalable/apps/obrin.svg"
# Each desktop's platform theme, as its users have it: GNOME's gtk3 theme, which Qt picks by
# itself under XDG_CURRENT_DESKTOP=GNOME (scripts/install-deps brings it, as the Qt packages
# recommend it), and under Plasma Qt's KDE theme, which reads the user's kdeglobals: Breeze's
# colours and the desktop's font, as Plasma writes them for a new user.
if [[ $desktop == plasma ]]; then
    install -d -m 700 "$dir/home/.config"
    cat >"$dir/home/.config/kdeglobals" <<'EOF'
[General]
ColorScheme=BreezeLight
font=DejaVu Sans,10,-1,5,50,0,0,0,0,0
menuFont=DejaVu Sans,10,-1,5,50,0,0,0,0,0
fixed=DejaVu Sans Mono,10,-1,5,50,0,0,0,0,0

[Icons]
Theme=breeze
EOF
fi

# A sanitized build's options go along with the program, but for the leak check, as in the
# sway session (wayland_session.sh says why).
[[ -n "${ASAN_OPTIONS:-}" ]] && ASAN_OPTIONS+=:detect_leaks=0
FAIL_LABEL=$desktop
run_private_session "${OBRIN_SESSION_LIMIT:-120}" "$desktop"
