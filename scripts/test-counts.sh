# shellcheck shell=bash
# Sourced by scripts/test: the running count of its closing line, and how each part adds to it.
# Kept apart so that tests/scripts/test_counts.sh can check the counting on made-up parts.

passed=0 failed=0 skipped=0

# Adds the counts of a JUnit report written by ctest --output-junit. A test that asked to be
# skipped (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) or is disabled counts as skipped; one that
# could not run at all (a missing program, a failed fixture) as failed.
tally_junit() {
    local counts
    counts=$(awk '
        /<testcase / { match($0, /status="[a-z]*"/); status = substr($0, RSTART + 8, RLENGTH - 9) }
        /<testcase / && status == "run" { p++ }
        /<testcase / && status == "fail" { f++ }
        /<testcase / && status == "disabled" { s++ }
        status == "notrun" && /<skipped / { if ($0 ~ /message="SKIP_/) s++; else f++; status = "" }
        END { print p + 0, f + 0, s + 0 }' "$1")
    read -r p f s <<<"$counts"
    passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
}

# Adds the counts of a file holding "PASSED FAILED", one line, as the fuzz script leaves for
# its fuzzing runs.
tally_runs() {
    local p f
    read -r p f <"$1" || return 0
    passed=$((passed + p)) failed=$((failed + f))
}

# Runs one part and adds its counts: $1 its name, $2 the JUnit report it leaves, then
# optionally --runs FILE, a count of further runs it leaves (tally_runs), then its command.
# A part that fails with neither report nor count, or with no failure in them, failed before
# or beside its tests (install, configure, build, a test program that registered no test):
# that is one failure more. Both are read before deciding, so that no failure counts twice.
part() {
    local name=$1 report=$2 runs='' before=$failed
    shift 2
    if [[ "${1:-}" == --runs ]]; then
        runs=$2
        shift 2
    fi
    echo "== $name"
    rm -f "$report" ${runs:+"$runs"}
    "$@"
    local status=$?
    [[ -f "$report" ]] && tally_junit "$report"
    [[ -n "$runs" && -f "$runs" ]] && tally_runs "$runs"
    if [[ $status -ne 0 && $failed -eq $before ]]; then
        echo "!! $name failed outside its tests (exit $status)" >&2
        failed=$((failed + 1))
    fi
}
