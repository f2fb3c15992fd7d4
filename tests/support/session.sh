# Sourced, after the harness, by the tests that run a whole session (a compositor or an input
# method, a sound server, the program) from a private folder, as the test user when run as root.
# Such a test is one script run twice: as the test's entry, which makes the folder and starts
# the session, and as the session itself (its first argument --session), from its copy in the
# folder, beside copies of its own folder's scripts and of tests/support's, in the same layout:
# it sources them by the same paths either way.
#
# The entry:
#
#   need_tools TOOL...   each a command on PATH or a file: a missing one skips the test (fails
#                        under CI)
#   private_session NAME OUT LOG...
#                        the session's folder, in $dir (/tmp/obrin-NAME.*), where the test user
#                        can reach it: a copy of the calling script's folder's scripts and of
#                        tests/support's (under tests/, as in the source tree); run/ and home/
#                        for XDG_RUNTIME_DIR and HOME; earlier results of NAME in OUT removed.
#                        On exit the session is ended (end_session): a screenshot it left as
#                        shot.png kept as OUT/NAME-screenshot.png, each LOG of a failed run
#                        kept as OUT/NAME-LOG, the folder removed. Leaves in session_env (an
#                        array) the session's PATH, LANG (C.UTF-8), HOME, XDG_RUNTIME_DIR and
#                        XDG_CONFIG_HOME, for the caller to add to (a later LANG wins)
#   session_copy AS=FILE...
#                        copies each FILE (a program) into the folder as AS
#   run_private_session LIMIT ARG...
#                        runs the calling script's copy in a D-Bus session of its own, as
#                        `SCRIPT --session DIR ARG...`, with session_env, a sanitized build's
#                        options (ASAN_OPTIONS, UBSAN_OPTIONS, as the caller has them) and
#                        nothing else of the caller's environment; as the test user when run as
#                        root, within LIMIT seconds (run_marked_session). OBRIN_SESSION_TRACE=1
#                        traces it (bash -x).
#
# Below them:
#
#   run_marked_session LIMIT DIR COMMAND...
#                        runs COMMAND as the session: as $as_user (become_test_user), with
#                        nothing of the caller's environment but session_env (an array), and
#                        with OBRIN_TEST_SESSION=DIR, which every process it starts inherits;
#                        a session that has not ended within LIMIT seconds is ended and the
#                        test fails, saying so. Returns COMMAND's exit code.
#   end_session STATUS DIR OUT PREFIX LOG...
#                        from the test's EXIT trap, STATUS being its exit code: ends what is
#                        left of the session (the daemons it started, which outlive it, by
#                        their ids), copies each LOG of DIR there is to OUT/PREFIX-LOG when the
#                        test failed, and removes DIR
#
# Inside the session:
#
#   in_session "$@"      the script's first call, below run_session (the caller's, which the
#                        session runs): as the session's copy (--session DIR ARG...), runs
#                        run_session DIR ARG... and exits with it; as the entry, returns
#   wait_for_start YEAR_BEFORE
#                        waits (30 s at most) until the program just started ($app, its
#                        standard error in obrin.err) shows its year box (year_box, the
#                        caller's) on the accessibility bus; leaves in $today the year it opened
#                        on, the clock's year read after that, or YEAR_BEFORE, read before the
#                        start, when a New Year came between the two and the box shows it
#   wait_for_end LIMIT AFTER
#                        waits until the program ($app) has ended, at most LIMIT seconds after
#                        AFTER (what ended it: "Alt+F4"), failing when it still runs; leaves its
#                        exit code in $app_status and $app empty
#   expect_clean_end LIMIT AFTER
#                        the same, and fails unless that exit code is 0
#
# Every wait inside the session has a limit of its own, shorter than LIMIT: LIMIT is the last
# resort, and ctest's TIMEOUT for the test leaves room beyond it for the logs to be kept.

need_tools() {
    local tool
    for tool in "$@"; do
        [[ -e "$tool" ]] || command -v "$tool" >/dev/null ||
            skip_or_fail "$tool is missing (scripts/install-deps test brings it)"
    done
}

private_session() {
    session_name=$1 session_out=$2
    shift 2
    session_logs=("$@")
    local here support
    here=$(cd "$(dirname "$0")" && pwd)
    support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    session_script=tests/$(basename "$here")/$(basename "$0")
    rm -f "$session_out/$session_name"-*
    dir=$(mktemp -d "/tmp/obrin-$session_name.XXXXXX")
    trap end_private_session EXIT
    # The build may sit where another user cannot reach it: the session gets its own copy.
    chmod 755 "$dir"
    install -d -m 755 "$dir/tests/support" "$dir/tests/$(basename "$here")"
    install -m 644 "$support"/*.sh "$dir/tests/support"
    install -m 755 "$here"/*.sh "$dir/tests/$(basename "$here")"
    mkdir -m 700 "$dir/run" "$dir/home"
    session_env=(PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 HOME="$dir/home"
        XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/home/.config")
}

end_private_session() {
    local status=$?
    if [[ -f "$dir/shot.png" ]]; then
        cp "$dir/shot.png" "$session_out/$session_name-screenshot.png" || true
    fi
    end_session "$status" "$dir" "$session_out" "$session_name" "${session_logs[@]}"
    exit "$status"
}

session_copy() {
    local file
    for file in "$@"; do
        install -m 755 "${file#*=}" "$dir/${file%%=*}"
    done
}

run_private_session() {
    local limit=$1
    shift
    [[ -n "${ASAN_OPTIONS:-}" ]] && session_env+=("ASAN_OPTIONS=$ASAN_OPTIONS")
    [[ -n "${UBSAN_OPTIONS:-}" ]] && session_env+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
    become_test_user "$dir"
    run_marked_session "$limit" "$dir" dbus-run-session -- \
        bash ${OBRIN_SESSION_TRACE:+-x} "$dir/$session_script" --session "$dir" "$@"
}

in_session() {
    [[ "${1:-}" == --session ]] || return 0
    shift
    run_session "$@"
    exit
}

wait_for_start() {
    local before=$1 after
    on_the_bus() {
        kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat obrin.err)"
        [[ -n "$(year_box)" ]]
    }
    poll 30 on_the_bus || fail "the program's year box was not on the accessibility bus within 30 s"
    after=$(date +%Y)
    today=$after
    [[ "$before" != "$after" && "$(year_box)" == "$before" ]] && today=$before
    return 0
}

wait_for_end() {
    local limit=$1 after=$2
    app_gone() { ! kill -0 "$app" 2>/dev/null; }
    poll "$limit" app_gone || fail "the program still runs $limit s after $after"
    app_status=0
    wait "$app" 2>/dev/null || app_status=$?
    app=
}

expect_clean_end() {
    wait_for_end "$@"
    ((app_status == 0)) || fail "exit code $app_status after $2"
    echo "$2 ended it with exit code 0"
}

run_marked_session() {
    local limit=$1 dir=$2 status=0
    shift 2
    timeout -k 10 "$limit" "${as_user[@]}" env -i "${session_env[@]}" OBRIN_TEST_SESSION="$dir" \
        "$@" || status=$?
    if ((status == 124 || status == 137)); then
        echo "FAIL${FAIL_LABEL:+ ($FAIL_LABEL)}: gave up waiting for the session to end: it ran for $limit s" >&2
    fi
    return "$status"
}

end_session() {
    local status=$1 dir=$2 out=$3 prefix=$4 log kept=()
    shift 4
    # Its processes first: one still writing into the folder keeps it from being removed.
    end_marked_processes "$dir" || true
    if ((status != 0)); then
        for log in "$@"; do
            if [[ -f "$dir/$log" ]]; then
                cp "$dir/$log" "$out/$prefix-$log" && kept+=("$prefix-$log")
            fi
        done
        echo "logs kept in $out: ${kept[*]:-(none was written)}" >&2
    fi
    rm -rf "$dir" || echo "could not remove $dir" >&2
}
