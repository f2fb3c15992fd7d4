# Sourced, after the harness, by the tests that have Debian's screen reader, Orca, read the real
# program: Orca in a private Xvfb with a session bus and accessibility bus of its own, without a
# speech server, logging what it would say ("SPEECH OUTPUT") in its debug file, which it writes
# out late: the file is read once Orca has ended. (Orca runs once for a user: another one of the
# same user stops it, or keeps it from starting.)
#
#   own_session_bus "$@"  first: runs the test script again, with its arguments, in a session
#                         bus of its own, whatever the caller has, so that the accessibility
#                         bus is ours
#   start_orca LANG       a work folder ($work, removed on exit unless KEEP is set), a private
#                         Xvfb (x11.sh's, with start_program_on_x11), a fresh home (Orca's
#                         defaults), and Orca in LANG ($orca), once it listens to the
#                         accessibility bus ($a11y); its debug file is $log.
#                         On exit the program ($app), Orca and the X server are ended. On a
#                         failure what Orca said so far is shown.
#   end_orca              ends Orca and waits for it (at most 60 s), so that its file is whole

own_session_bus() {
    if [[ -z "${OBRIN_OWN_SESSION:-}" ]]; then
        OBRIN_OWN_SESSION=1 exec dbus-run-session -- "$0" "$@"
    fi
}

start_orca() {
    local lang=$1
    trap end_orca_test EXIT
    work=$(mktemp -d)
    log=$work/orca.log
    source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"
    start_private_xvfb 110
    # Orca keeps its settings in the home folder: a fresh one, with Orca's defaults.
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The accessibility bus is started by the session bus: with our display and runtime folder.
    within 10 "the session bus's answer to dbus-update-activation-environment" \
        dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR HOME
    a11y=$(within 10 "the accessibility bus's address" \
        dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ') || fail "no accessibility bus (at-spi2-core)"

    # No speech server: Orca logs what it would say all the same. (One it started by itself
    # could find no sound device, or speak aloud on a developer's desk.)
    LANG=$lang LC_ALL= LANGUAGE= SPEECHD_CMD=/bin/false orca --debug-file "$log" >"$work/orca.out" 2>&1 &
    orca=$!
    # Orca is listening once the registry lists the window events it asks for, the last it asks.
    orca_listens() {
        kill -0 "$orca" 2>/dev/null || fail "Orca ended: $(tail -n 5 "$work/orca.out")"
        within 10 "the accessibility registry's list of events" \
            dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry \
            /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null |
            grep -qi 'window:destroy'
    }
    poll 60 orca_listens || fail "Orca does not listen to the accessibility bus (waited 60 s)"
}

# What Orca said, when a test fails.
on_failure() {
    if [[ -s "${log:-}" ]]; then
        echo "--- what Orca said:" >&2
        grep "SPEECH OUTPUT" "$log" >&2 || true
    fi
}

end_orca_test() {
    stop "${app:-}" "${orca:-}" "${xvfb:-}"
    [[ -n "${work:-}" ]] && [[ -n "${KEEP:-}" ]] || rm -rf "$work"
}

end_orca() {
    # Orca ends on SIGTERM once it next runs; a key makes it run.
    kill -TERM "$orca"
    orca_gone() {
        kill -0 "$orca" 2>/dev/null || return 0
        within 10 "xdotool (key)" xdotool key shift 2>/dev/null || true
        sleep 0.3
        return 1
    }
    poll 60 orca_gone || fail "Orca did not end (waited 60 s)"
    wait "$orca" || true
    orca=
}
