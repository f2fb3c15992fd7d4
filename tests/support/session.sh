# Sourced, after the harness, by the tests that run a whole session (a compositor or an input
# method, a sound server, the program) from a private folder, as the test user when run as root:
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
# Every wait inside the session has a limit of its own, shorter than LIMIT: LIMIT is the last
# resort, and ctest's TIMEOUT for the test leaves room beyond it for the logs to be kept.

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
