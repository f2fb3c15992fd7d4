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
#
# Waiting, with a time limit on everything waited for:
#
#   within SECONDS WHAT COMMAND...
#                        runs an outside command (a probe, a key sender, a query of the
#                        compositor) that must end within SECONDS; when it does not, it is
#                        ended and the test fails: "gave up waiting for WHAT ..."
#   poll SECONDS COMMAND...
#                        runs COMMAND (a function too) every 0.2 s until it succeeds; returns 1
#                        when it did not within SECONDS
#   now_ms               the wall clock in milliseconds, to measure a span of real time
#
# fail works anywhere in the test's shell: in a command substitution, a pipeline or a background
# job it ends that shell with the test's failure too (fail_here makes a subshell that runs one
# case of several the shell that fails instead).
#
# Processes a session test started, daemons that D-Bus or an input method spawned included,
# carry OBRIN_TEST_SESSION=<its folder> in their environment:
#
#   marked_processes MARK      their ids (asked from outside the session: within it, its own
#                              shells carry the mark too)
#   end_marked_processes MARK  ends them and waits until they are gone, before their folder is
#                              removed

failures=0
# Where failures are told: the test's own standard error, even from a call whose errors the
# caller sends elsewhere (a probe's, to /dev/null).
exec {test_stderr}>&2

fail() {
    echo "FAIL${FAIL_LABEL:+ ($FAIL_LABEL)}: $*" >&"$test_stderr"
    if [[ $BASHPID != "$failing_shell" ]]; then
        # The shell that fails runs its on_failure once this one has ended.
        kill -USR1 "$failing_shell" 2>/dev/null || true
        exit 1
    fi
    if declare -F on_failure >/dev/null; then
        on_failure || true
    fi
    exit 1
}

fail_here() {
    failing_shell=$BASHPID
    trap failed_below USR1
}
# A fail below has said what failed.
failed_below() {
    trap - USR1
    if declare -F on_failure >/dev/null; then
        on_failure || true
    fi
    exit 1
}
fail_here

within() {
    local limit=$1 what=$2 status=0
    shift 2
    timeout -k 5 "$limit" "$@" || status=$?
    if ((status == 124 || status == 137)); then
        fail "gave up waiting for $what: no answer within $limit s ($1)"
    fi
    return "$status"
}

poll() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
}

now_ms() {
    local t=${EPOCHREALTIME//[!0-9]/}
    echo $((10#$t / 1000))
}

marked_processes() {
    local file pid self=$BASHPID
    # Each environment is a list of NUL-ended lines; a process gone meanwhile is no match.
    { grep -lzxF "OBRIN_TEST_SESSION=$1" /proc/[0-9]*/environ 2>/dev/null || true; } |
        while IFS= read -r file; do
            pid=${file#/proc/}
            pid=${pid%/environ}
            [[ $pid == "$self" || $pid == "$$" ]] || echo "$pid"
        done
}

end_marked_processes() {
    local left signal
    for signal in TERM KILL; do
        left=$(marked_processes "$1")
        [[ -z "$left" ]] && return 0
        # shellcheck disable=SC2086
        kill -"$signal" $left 2>/dev/null || true
        for _ in $(seq 50); do
            left=$(marked_processes "$1")
            [[ -z "$left" ]] && return 0
            sleep 0.1
        done
    done
    echo "processes of the session still running: $(ps -o pid=,args= -p "${left//$'\n'/,}" || true)" >&2
    return 1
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
    echo "FAIL${FAIL_LABEL:+ ($FAIL_LABEL)}: $*" >&"$test_stderr"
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
