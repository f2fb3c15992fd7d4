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
set -euo pipefail


# ---------------------------------------------------------------------------------------------
# The session itself, run as an unprivileged user inside its own D-Bus session.
# ---------------------------------------------------------------------------------------------
run_session() {
    local dir=$1 method=$2
    cd "$dir"
    local obrin=$dir/obrin probe=$dir/atspi_probe
    # Global, for the clean-up when the shell exits.
    app= im= xvfb=

    FAIL_LABEL=$method
    on_failure() { [[ -n "$app" ]] && "$probe" "$app" tree >tree.txt 2>&1; }
    trap 'stop "${app:-}" "${im:-}" "${xvfb:-}"; pkill -u "$(id -u)" -f /usr/lib/mozc/ 2>/dev/null || true' EXIT

    # shellcheck source=tests/support/x11.sh
    source "$dir/x11.sh"
    start_private_xvfb 110 || fail "Xvfb did not start"
    # Pinned: a held key repeats after 300 ms, 25 times a second.
    xset r on
    xset r rate 300 25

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
        for _ in $(seq 100); do
            # It answers 1 without a config module to save the choice in, but takes it.
            ibus engine mozc-jp >>ibus-cli.log 2>&1 || true
            engine=$(ibus engine 2>/dev/null) || true
            [[ "$engine" == mozc-jp ]] && break
            kill -0 "$im" 2>/dev/null || fail "ibus-daemon ended: $(tail -n 5 ibus.log)"
            sleep 0.2
        done
        [[ "$engine" == mozc-jp ]] || fail "ibus did not take the engine mozc-jp ($engine)"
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
        for _ in $(seq 100); do
            fcitx5-remote >/dev/null 2>&1 && break
            kill -0 "$im" 2>/dev/null || fail "fcitx5 ended: $(tail -n 5 fcitx5.log)"
            sleep 0.2
        done
        fcitx5-remote >/dev/null 2>&1 || fail "fcitx5 did not answer"
        export QT_IM_MODULE=fcitx
        ;;
    esac

    # --- helpers -----------------------------------------------------------------------------
    tree() { "$probe" "$app" tree 2>/dev/null; }
    # The year box: the one editable text of the main window.
    year_box() { tree | awk -F'\t' '$1 == 2 && $2 == "text" { print $5; exit }'; }
    windows() { tree | awk -F'\t' '$1 == 1 { n++ } END { print n + 0 }'; }
    # The twelve calendars' names, in month order: "2026年1月" ... under Japanese.
    calendars() { tree | awk -F'\t' '$1 == 3 && $2 == "table" { print $3 }'; }

    start_program() {
        local year_before year_after
        year_before=$(date +%Y)
        LANG=ja_JP.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$obrin" >obrin.out 2>>obrin.err &
        app=$!
        for _ in $(seq 150); do
            [[ -n "$(year_box)" ]] && break
            kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat obrin.err)"
            sleep 0.2
        done
        year_after=$(date +%Y)
        year=$year_after
        [[ "$year_before" != "$year_after" && "$(year_box)" == "$year_before" ]] && year=$year_before
        expect_state "$year" "$year" "at start"
        window=$(xdotool search --sync --pid "$app" --name '^Obrin$' | head -n 1)
        xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
        # Qt tells the input method about the focused box once the window has the focus.
        sleep 0.5
        if [[ $method == fcitx5 ]]; then
            for _ in $(seq 50); do
                fcitx5-remote -o >/dev/null 2>&1 || true
                [[ "$(fcitx5-remote 2>/dev/null)" == 2 ]] && break
                sleep 0.2
            done
            [[ "$(fcitx5-remote 2>/dev/null)" == 2 ]] || fail "fcitx5 did not turn mozc on"
        fi
    }
    end_program() {
        stop "$app"
        wait "$app" 2>/dev/null || true
        app=
    }

    # Waits until the year box's committed text is $1, the twelve calendars show year $2 and
    # the program has one window (no error box); fails when that does not come.
    expect_state() {
        local text=$1 cal=$2 label=$3 got names want n
        want=$(for n in $(seq 12); do printf '%s\n' "${cal}年${n}月"; done)
        for _ in $(seq 100); do
            got=$(year_box)
            names=$(calendars)
            n=$(windows)
            [[ "$got" == "$text" && "$names" == "$want" && "$n" == 1 ]] && return 0
            sleep 0.2
        done
        fail "$label: the year box holds '$got', $n windows, the calendars are: $(echo $names)"
    }
    # No error box may come within $1 tenths of a second (the time a release takes to reach the
    # program through the input method, many times over).
    no_error_box_for() {
        local n
        for _ in $(seq "$1"); do
            n=$(windows)
            [[ "$n" == 1 ]] || fail "$2: an error box: $(tree | awk -F'\t' '$1 == 1 { n++ } n >= 2')"
            sleep 0.1
        done
    }
    key() { xdotool key --delay 120 "$@"; }
    # Holds text and nothing of it ASCII: a word as the input method commits it.
    composed() { [[ -n "$1" ]] && ! printf '%s' "$1" | LC_ALL=C grep -q '[ -~]'; }

    # --- a candidate list walked with Down and Up, and the word chosen -----------------------
    candidate_list() {
        start_program
        xdotool type --delay 120 kanji
        # The selected year gave way to what is being composed.
        expect_state "" "$year" "typing kanji"
        key space space
        key Down Down Up
        no_error_box_for 20 "walking the candidate list"
        expect_state "" "$year" "walking the candidate list"
        key Return
        local word=
        for _ in $(seq 50); do
            word=$(year_box)
            [[ -n "$word" ]] && break
            sleep 0.2
        done
        composed "$word" || fail "the chosen word is not in the box: '$word'"
        expect_state "$word" "$year" "after Return"
        echo "a candidate list walked with Down and Up: '$word' chosen, the year and calendars stayed"
        end_program
    }

    # --- u on a fresh start: う begins, nothing steps ----------------------------------------
    kana_on_a_fresh_start() {
        start_program
        key u
        expect_state "" "$year" "u on a fresh start"
        no_error_box_for 20 "u on a fresh start"
        key Return
        expect_state "う" "$year" "う committed"
        echo "u on a fresh start began う and raised no error box"
        end_program
    }

    # --- d u after the year: the kana stays, the year too -----------------------------------
    kana_after_the_year() {
        start_program
        key End
        key d u
        no_error_box_for 20 "d u after the year"
        expect_state "$year" "$year" "d u after the year"
        key Return
        local kept=
        for _ in $(seq 50); do
            kept=$(year_box)
            [[ "$kept" != "$year" ]] && break
            sleep 0.2
        done
        [[ "$kept" == "$year"* ]] && composed "${kept#"$year"}" || fail "after d u and Return the box holds '$kept'"
        no_error_box_for 5 "d u committed"
        echo "d u after $year left the year at $year and kept the kana: '$kept'"
        end_program
    }

    # --- direct input: the step keys step, a held key once -----------------------------------
    direct_input() {
        start_program
        case $method in
        ibus)
            ibus engine xkb:us::eng >/dev/null 2>&1 || true
            [[ "$(ibus engine 2>/dev/null)" == xkb:us::eng ]] || fail "ibus did not switch to direct input"
            ;;
        fcitx5) fcitx5-remote -c ;;
        esac
        sleep 0.5
        key ctrl+a
        xdotool type --delay 120 2030
        expect_state 2030 2030 "typing 2030 in direct input"
        local step
        for step in "Up 2031" "Down 2030" "u 2031" "d 2030" "shift+Up 2031" "ctrl+Down 2030"; do
            key "${step% *}"
            expect_state "${step#* }" "${step#* }" "${step% *} in direct input"
        done
        xdotool keydown Up
        sleep 1.5
        # Still held: nothing has stepped yet.
        expect_state 2030 2030 "Up held"
        xdotool keyup Up
        expect_state 2031 2031 "Up let go"
        # The same hold on a digit types it again and again: the server does repeat held keys.
        key ctrl+a
        xdotool keydown 2
        sleep 1.5
        xdotool keyup 2
        expect_state 9999 9999 "2 held"
        echo "direct input: Up, Down, U and D step; a held Up stepped once; a held 2 repeated"
        end_program
    }

    # Each case on a program of its own; a failed one does not keep the others from running.
    local failed=() name
    for name in candidate_list kana_on_a_fresh_start kana_after_the_year direct_input; do
        (
            trap 'stop "${app:-}"' EXIT
            "$name"
        ) || failed+=("$name")
    done
    ((${#failed[@]} == 0)) || fail "failed: ${failed[*]}"
}

# ---------------------------------------------------------------------------------------------
# The entry: find or make the user, copy what the session needs, run it, keep its results.
# ---------------------------------------------------------------------------------------------
if [[ "${1:-}" == --session ]]; then
    source "$(dirname "$0")/harness.sh"
    run_session "$2" "$3"
    exit
fi
source "$(dirname "$0")/../support/harness.sh"

obrin=$1
probe=$2
out=$3
method=$4


case $method in
ibus) tools=(ibus-daemon ibus /usr/lib/ibus-mozc/ibus-engine-mozc) ;;
fcitx5) tools=(fcitx5 fcitx5-remote /usr/lib/x86_64-linux-gnu/fcitx5/fcitx5-mozc.so) ;;
*)
    echo "usage: $0 OBRIN ATSPI_PROBE OUT_DIR ibus|fcitx5" >&2
    exit 2
    ;;
esac
tools+=(Xvfb xdotool xset dbus-run-session /usr/lib/mozc/mozc_server)
for tool in "${tools[@]}"; do
    [[ -e "$tool" ]] || command -v "$tool" >/dev/null ||
        skip_or_fail "$tool is missing (scripts/install-deps test brings it)"
done

dir=$(mktemp -d "/tmp/obrin-$method.XXXXXX")
finish() {
    local code=$?
    if ((code != 0)); then
        for log in ibus.log ibus-cli.log fcitx5.log obrin.err tree.txt; do
            [[ -f "$dir/$log" ]] && cp "$dir/$log" "$out/$method-$log"
        done
        echo "logs kept in $out/$method-*" >&2
    fi
    rm -rf "$dir"
    exit "$code"
}
trap finish EXIT

# The build may sit where another user cannot reach it: the session gets its own copy.
chmod 755 "$dir"
install -m 755 "$obrin" "$dir/obrin"
install -m 755 "$probe" "$dir/atspi_probe"
install -m 755 "$0" "$dir/input_method.sh"
install -m 644 "$(dirname "$0")/../support/harness.sh" "$dir/harness.sh"
install -m 644 "$(dirname "$0")/../support/x11.sh" "$dir/x11.sh"
mkdir -m 700 "$dir/run" "$dir/home"

session_env=(PATH=/usr/local/bin:/usr/bin:/bin LANG=ja_JP.UTF-8 HOME="$dir/home"
    XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/home/.config"
    XDG_DATA_HOME="$dir/home/.local/share" XDG_CACHE_HOME="$dir/home/.cache")
[[ -n "${ASAN_OPTIONS:-}" ]] && session_env+=("ASAN_OPTIONS=$ASAN_OPTIONS")
[[ -n "${UBSAN_OPTIONS:-}" ]] && session_env+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
become_test_user "$dir"
"${as_user[@]}" env -i "${session_env[@]}" \
    dbus-run-session -- bash ${IME_TRACE:+-x} "$dir/input_method.sh" --session "$dir" "$method"
