# Sourced by every test script: how a check fails, passes or is skipped, the same everywhere.
#
#   fail MESSAGE         the test fails here: "FAIL: MESSAGE" on standard error, then the
#                        script's own on_failure (when it defines one: logs, the window's tree),
#                        then exit 1
#   skip_or_fail MESSAGE what the test needs is missing: under CI (a CI variable) that fails,
#                        elsewhere the test is skipped (exit 77, ctest's SKIP_RETURN_CODE)
#
# Scripts that go on after a failed check, to report every one, count them instead:
#
#   check_failed MESSAGE "FAIL: MESSAGE", counted in $failures
#   pass MESSAGE         "ok: MESSAGE"
#   expect LABEL GOT WANT
#                        pass when GOT is WANT, check_failed otherwise
#   end_checks           exit 1 when any check failed
#
# A label before the message (FAIL_LABEL, e.g. the desktop or input method under test) names
# the run in every line.

failures=0

fail() {
    echo "FAIL${FAIL_LABEL:+ ($FAIL_LABEL)}: $*" >&2
    if declare -F on_failure >/dev/null; then
        on_failure || true
    fi
    exit 1
}

skip_or_fail() {
    if [[ -n "${CI:-}" ]]; then
        echo "FAIL${FAIL_LABEL:+ ($FAIL_LABEL)}: $*" >&2
        exit 1
    fi
    echo "SKIP: $*" >&2
    exit 77
}

check_failed() {
    echo "FAIL${FAIL_LABEL:+ ($FAIL_LABEL)}: $*" >&2
    failures=$((failures + 1))
}

pass() { echo "ok: $*"; }

expect() {
    if [[ "$2" == "$3" ]]; then
        pass "$1"
    else
        check_failed "$1: got '$2', expected '$3'"
    fi
}

end_checks() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
}

# Ends each of the processes given (empty ones are skipped), as a test's clean-up does.
stop() {
    local pid
    for pid in "$@"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    done
}

# Sessions that refuse to run as root (sway, mozc, ...) run as the user obrin-test, made when
# missing, who is given DIR. Leaves in $as_user the prefix that runs a command as that user:
# empty when the test does not run as root.
test_user=obrin-test
become_test_user() {
    as_user=()
    [[ $(id -u) -eq 0 ]] || return 0
    # The other session tests may be making the same user at this moment: useradd then finds
    # the user database locked, or the user made.
    for _ in $(seq 20); do
        id "$test_user" >/dev/null 2>&1 && break
        useradd -m "$test_user" 2>/dev/null && break
        sleep 0.5
    done
    id "$test_user" >/dev/null 2>&1 || skip_or_fail "could not make the user $test_user"
    chown -R "$test_user:" "$1"
    as_user=(runuser -u "$test_user" --)
}
