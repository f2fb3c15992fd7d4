#!/usr/bin/env bash
# The real program with a Japanese user's input method, mozc, under ibus or under fcitx5: the
# keys the input method composes text with are its own and never step the year. Real keys come
# from xdotool into a private Xvfb; the year box (its committed text: the text being composed is
# not in it), the calendars and the windows are read over the accessibility bus.
#
#   input_method.sh OBRIN ATSPI_PROBE OUT_DIR ibus|fcitx5
#
# mozc's server will not run as root: run as root, the test runs the whole session (Xvfb, the
# session bus, the input method and the program) as the user obrin-test, made when missing,
# from a copy of what it needs in a private folder. OUT_DIR receives the logs on a failure.
# Exit code 77 (skipped) only outside CI, when the input method is not installed.
# OBRIN_SESSION_LIMIT (seconds, 240 by default) bounds the whole session; ctest's TIMEOUT
# leaves a minute beyond it.
set -euo pipefail
source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/../support/probe.sh"
source "$(dirname "$0")/../support/session.sh"

# ---------------------------------------------------------------------------------------------
# The session itself, run as an unprivileged user inside its own D-Bus session.
# ---------------------------------------------------------------------------------------------
run_session() {
    local dir=$1 method=$2
    cd "$dir"
    local obrin=$dir/obrin probe=$dir/atspi_probe
    # Global, for the clean-up when the shell exits. The daemons the input method starts (mozc's
    # server) outlive this shell: the test's entry ends them, by their ids, once it is over.
    app= im= xvfb= fcitx=

    FAIL_LABEL=$method
    on_failure() { keep_tree; }
    trap 'stop "${app:-}" "${im:-}" "${xvfb:-}"' EXIT

    # The longest a state the test waits for may take to come.
    local wait_limit=30

    # --- helpers -----------------------------------------------------------------------------
    # A question to the session bus itself (which starts nothing): its answer's value.
    bus_call() {
        within 10 "the session bus's answer to $1" dbus-send --session --print-reply=literal \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus "org.freedesktop.DBus.$1" "${@:2}" \
            2>/dev/null | awk '{ print $NF }'
    }
    # A call to the fcitx5 started here (State, Activate, Deactivate), at its own address.
    fcitx_call() {
        within 10 "fcitx5's answer to $1" dbus-send --session --print-reply=literal \
            --dest="$fcitx" /controller "org.fcitx.Fcitx.Controller1.$1" | awk '{ print $NF }'
    }
    xdo() { within 30 "xdotool ($1)" xdotool "$@"; }
    key() { xdo key --delay 120 "$@"; }
    # The year box: the one editable text of the main window.
    year_box() { tree | awk -F'\t' '$1 == 2 && $2 == "text" { print $5; exit }'; }
    windows() { tree | awk -F'\t' '$1 == 1 { n++ } END { print n + 0 }'; }
    # The twelve calendars' names, in month order: "2026年1月" ... under Japanese.
    calendars() { tree | awk -F'\t' '$1 == 3 && $2 == "table" { print $3 }'; }

    # What mozc itself makes of keys, asked through its own client (mozc_emacs_helper) on the
    # session's mozc server, with the same dictionary and history as the input method: prints
    # the text being composed after the last key (the candidate chosen, when converting), then
    # "list" when a candidate list is open then. Keys are letters or the client's names of keys
    # (space, down, up). The composition is cancelled afterwards: nothing is committed, so mozc
    # learns nothing from the question.
    mozc_says() {
        local n=1 key answer
        {
            echo "(1 CreateSession)"
            for key in "$@"; do
                n=$((n + 1))
                [[ ${#key} == 1 ]] && key=$(printf '%d' "'$key")
                echo "($n SendKey 1 $key)"
            done
            echo "($((n + 1)) SendKey 1 escape)"
            echo "($((n + 2)) SendKey 1 escape)"
            echo "($((n + 3)) DeleteSession 1)"
        } >mozc-ask.txt
        # The answer goes to a file: a mozc server the client starts keeps what it was given.
        within 20 "mozc's own client (mozc_emacs_helper)" \
            mozc_emacs_helper <mozc-ask.txt >mozc-answer.txt 2>>mozc-client.log ||
            fail "mozc_emacs_helper failed: $(tail -n 5 mozc-client.log)"
        cat mozc-ask.txt mozc-answer.txt >>mozc-client.log
        answer=$(grep -F "((emacs-event-id . $n)" mozc-answer.txt) ||
            fail "mozc's client did not answer the key '${!#}': $(tail -n 5 mozc-client.log)"
        # Each segment of the text being composed: (segment ((annotation . ...)(value . "...")
        grep -o '(segment ((annotation \. [a-z]*)(value \. "[^"]*")' <<<"$answer" |
            sed 's/.*(value \. "//; s/")$//' | tr -d '\n'
        echo
        if grep -qF '(candidates . ((focused-index' <<<"$answer"; then echo list; fi
    }

    # shellcheck source=tests/support/x11.sh
    source "$(dirname "$0")/../support/x11.sh"
    start_private_xvfb 110 || fail "Xvfb did not start"
    # Pinned: a held key repeats after 300 ms, 25 times a second.
    within 10 "the X server's answer to xset" xset r on
    within 10 "the X server's answer to xset" xset r rate 300 25

    # --- the input method, mozc in hiragana from the start ----------------------------------
    case $method in
    ibus)
        mkdir -p "$XDG_CONFIG_HOME/mozc"
        # mozc's engine list for ibus comes from this file too: without an engine in it, ibus
        # finds no mozc-jp.
        cat >"$XDG_CONFIG_HOME/mozc/ibus_config.textproto" <<'EOF'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  layout_variant: ""
  layout_option: ""
  rank: 80
}
active_on_launch: True
EOF
        export IBUS_ADDRESS=unix:path=$dir/ibus.socket
        ibus-daemon --panel=disable --emoji-extension=disable --config=disable \
            --address="$IBUS_ADDRESS" >ibus.log 2>&1 &
        im=$!
        local engine=
        takes_mozc() {
            kill -0 "$im" 2>/dev/null || fail "ibus-daemon ended: $(tail -n 5 ibus.log)"
            # It answers 1 without a config module to save the choice in, but takes it.
            within 10 "ibus's answer to 'ibus engine mozc-jp'" \
                ibus engine mozc-jp >>ibus-cli.log 2>&1 || true
            engine=$(within 10 "ibus's answer to 'ibus engine'" ibus engine 2>/dev/null) || true
            [[ "$engine" == mozc-jp ]]
        }
        poll 20 takes_mozc || fail "ibus did not take the engine mozc-jp within 20 s ($engine)"
        export QT_IM_MODULE=ibus
        ;;
    fcitx5)
        mkdir -p "$XDG_CONFIG_HOME/fcitx5"
        cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
        fcitx5 --disable=all --enable=xcb,dbus,dbusfrontend,mozc,keyboard,classicui \
            >fcitx5.log 2>&1 &
        im=$!
        # Ready once it owns its name on the bus. That is asked of the bus itself, which starts
        # nothing: fcitx5-remote, or any call to the name while it has no owner, would have
        # D-Bus start a second fcitx5, without this one's addons. The owner must be the fcitx5
        # started here; from then on it is called at its own address on the bus, which no
        # other fcitx5 can answer.
        local owner= owner_pid=
        owns_its_name() {
            kill -0 "$im" 2>/dev/null || fail "fcitx5 ended: $(tail -n 5 fcitx5.log)"
            owner=$(bus_call GetNameOwner string:org.fcitx.Fcitx5) || return 1
            [[ -n "$owner" ]] || return 1
            owner_pid=$(bus_call GetConnectionUnixProcessID "string:$owner") || return 1
            [[ "$owner_pid" == "$im" ]] ||
                fail "org.fcitx.Fcitx5 belongs to process $owner_pid, not to the fcitx5 started here ($im)"
        }
        poll 20 owns_its_name || fail "fcitx5 did not take its name on the bus within 20 s"
        fcitx=$owner
        export QT_IM_MODULE=fcitx
        ;;
    esac

    start_program() {
        local year_before
        year_before=$(date +%Y)
        LANG=ja_JP.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$obrin" >obrin.out 2>>obrin.err &
        app=$!
        wait_for_start "$year_before"
        year=$today
        expect_state "$year" "$year" "at start"
        window=$(xdo search --sync --pid "$app" --name '^Obrin$' | head -n 1)
        [[ -n "$window" ]] || fail "no window titled Obrin"
        xdo windowactivate --sync "$window" 2>/dev/null || xdo windowfocus --sync "$window"
        # Qt tells the input method about the focused box once the window has the focus.
        sleep 0.5
        if [[ $method == fcitx5 ]]; then
            mozc_on() {
                fcitx_call Activate >/dev/null || true
                [[ "$(fcitx_call State)" == 2 ]]
            }
            poll 10 mozc_on || fail "fcitx5 did not turn mozc on"
        fi
    }
    end_program() {
        stop "$app"
        wait_for_end 10 "it was asked to end"
    }

    # Waits until the year box's committed text is $1, the twelve calendars show year $2 and
    # the program has one window (no error box); fails when that does not come.
    expect_state() {
        local text=$1 cal=$2 label=$3 got= names= want n=
        want=$(for n in $(seq 12); do printf '%s\n' "${cal}年${n}月"; done)
        in_state() {
            got=$(year_box)
            names=$(calendars)
            n=$(windows)
            [[ "$got" == "$text" && "$names" == "$want" && "$n" == 1 ]]
        }
        poll "$wait_limit" in_state ||
            fail "$label: after $wait_limit s the year box holds '$got', $n windows, the calendars are: $(echo $names)"
    }
    # No error box may come within $1 tenths of a second (the time a release takes to reach the
    # program through the input method, many times over).
    no_error_box_for() {
        local n end=$(($(now_ms) + 100 * $1))
        while (($(now_ms) < end)); do
            n=$(windows)
            [[ "$n" == 1 ]] || fail "$2: an error box: $(tree | awk -F'\t' '$1 == 1 { n++ } n >= 2')"
            sleep 0.1
        done
    }

    # --- a candidate list walked with Down and Up, and the word chosen -----------------------
    candidate_list() {
        # What mozc makes of "kanji": the word the first Space converts it to, and the word the
        # walk below ends on, in the candidate list the second Space opens.
        local first walked
        first=$(mozc_says k a n j i space | head -n 1)
        walked=$(mozc_says k a n j i space space down down up)
        [[ "$(tail -n 1 <<<"$walked")" == list ]] ||
            fail "mozc opened no candidate list for kanji, Space, Space: '$walked'"
        walked=$(head -n 1 <<<"$walked")
        [[ -n "$walked" && "$walked" != "$first" ]] ||
            fail "the walk through mozc's candidates did not move from '$first': '$walked'"
        start_program
        xdo type --delay 120 kanji
        # The selected year gave way to what is being composed.
        expect_state "" "$year" "typing kanji"
        key space space
        key Down Down Up
        no_error_box_for 20 "walking the candidate list"
        expect_state "" "$year" "walking the candidate list"
        key Return
        # The word the walk ends on, not the first one nor any other: the input method had
        # every Down and Up.
        expect_state "$walked" "$year" "after Return (mozc's first word: '$first')"
        echo "a candidate list walked with Down and Up: '$walked' chosen, the word mozc offers there; the year and calendars stayed"
        end_program
    }

    # --- u on a fresh start: う begins, nothing steps ----------------------------------------
    kana_on_a_fresh_start() {
        local kana
        kana=$(mozc_says u | head -n 1)
        start_program
        key u
        expect_state "" "$year" "u on a fresh start"
        no_error_box_for 20 "u on a fresh start"
        key Return
        expect_state "$kana" "$year" "$kana committed"
        echo "u on a fresh start began $kana and raised no error box"
        end_program
    }

    # --- a kana begun with d d after the year: the kana stays, the year too ------------------
    # Both keys would step the same way: were either release taken for a step, the year moves.
    kana_after_the_year() {
        local kana
        kana=$(mozc_says d d a | head -n 1)
        start_program
        key End
        key d d a
        no_error_box_for 20 "d d a after the year"
        expect_state "$year" "$year" "d d a after the year"
        key Return
        expect_state "$year$kana" "$year" "d d a after the year, committed"
        no_error_box_for 5 "d d a committed"
        echo "d d a after $year left the year at $year and kept the kana: '$year$kana'"
        end_program
    }

    # --- direct input: the step keys step, a held key once -----------------------------------
    direct_input() {
        start_program
        case $method in
        ibus)
            within 10 "ibus's answer to 'ibus engine xkb:us::eng'" \
                ibus engine xkb:us::eng >/dev/null 2>&1 || true
            [[ "$(within 10 "ibus's answer to 'ibus engine'" ibus engine 2>/dev/null)" == xkb:us::eng ]] ||
                fail "ibus did not switch to direct input"
            ;;
        fcitx5)
            fcitx_call Deactivate >/dev/null
            [[ "$(fcitx_call State)" == 1 ]] || fail "fcitx5 did not switch to direct input"
            ;;
        esac
        sleep 0.5
        key ctrl+a
        xdo type --delay 120 2030
        expect_state 2030 2030 "typing 2030 in direct input"
        local step
        for step in "Up 2031" "Down 2030" "u 2031" "d 2030" "shift+Up 2031" "ctrl+Down 2030"; do
            key "${step% *}"
            expect_state "${step#* }" "${step#* }" "${step% *} in direct input"
        done
        xdo keydown Up
        sleep 1.5
        # Still held: nothing has stepped yet.
        expect_state 2030 2030 "Up held"
        xdo keyup Up
        expect_state 2031 2031 "Up let go"
        # The same hold on a digit types it again and again: the server does repeat held keys.
        key ctrl+a
        xdo keydown 2
        sleep 1.5
        xdo keyup 2
        expect_state 9999 9999 "2 held"
        echo "direct input: Up, Down, U and D step; a held Up stepped once; a held 2 repeated"
        end_program
    }

    # Each case on a program of its own; a failed one does not keep the others from running.
    # A case runs as a job of its own, so that set -e holds in it (in "( ... ) || ..." bash
    # would ignore every command that fails), and fails by itself (fail_here).
    local failed=() name case_job
    for name in candidate_list kana_on_a_fresh_start kana_after_the_year direct_input; do
        (
            fail_here
            trap 'stop "${app:-}"' EXIT
            "$name"
        ) &
        case_job=$!
        wait "$case_job" || failed+=("$name")
    done

    # The one fcitx5 of the session is the one started here: D-Bus started none beside it, and
    # it still owns its name.
    if [[ $method == fcitx5 ]]; then
        local pid others=()
        for pid in $(marked_processes "$OBRIN_TEST_SESSION"); do
            [[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == fcitx5 && $pid != "$im" ]] && others+=("$pid")
        done
        ((${#others[@]} == 0)) || fail "fcitx5 ran more than once in the session: ${others[*]} beside $im"
        owns_its_name || fail "org.fcitx.Fcitx5 is no longer the fcitx5 started here"
        echo "one fcitx5 in the session, the one started here"
    fi
    ((${#failed[@]} == 0)) || fail "failed: ${failed[*]}"
}

# ---------------------------------------------------------------------------------------------
# The entry: find or make the user, copy what the session needs, run it, keep its results.
# ---------------------------------------------------------------------------------------------
in_session "$@"

obrin=$1 probe=$2 out=$3 method=$4

case $method in
ibus) need_tools ibus-daemon ibus /usr/lib/ibus-mozc/ibus-engine-mozc ;;
fcitx5) need_tools fcitx5 fcitx5-remote /usr/lib/x86_64-linux-gnu/fcitx5/fcitx5-mozc.so ;;
*)
    echo "usage: $0 OBRIN ATSPI_PROBE OUT_DIR ibus|fcitx5" >&2
    exit 2
    ;;
esac
need_tools Xvfb xdotool xset dbus-run-session dbus-send /usr/lib/mozc/mozc_server mozc_emacs_helper

private_session "$method" "$out" ibus.log ibus-cli.log fcitx5.log obrin.err tree.txt \
    mozc-client.log
session_copy obrin="$obrin" atspi_probe="$probe"
session_env+=(LANG=ja_JP.UTF-8 XDG_DATA_HOME="$dir/home/.local/share"
    XDG_CACHE_HOME="$dir/home/.cache")
FAIL_LABEL=$method
run_private_session "${OBRIN_SESSION_LIMIT:-240}" "$method"
