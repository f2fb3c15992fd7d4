#!/usr/bin/env bash
# The closing count of scripts/test ("tests: P passed, F failed, S skipped") on made-up parts:
# each test and each fuzzing run counts once, a disabled test or one skipped by its own
# choice (SKIP_...) as skipped, one that could not run at all as failed, and a part that fails
# beside its tests (no build, no test at all) as one failure.
#   test_counts.sh SCRIPTS_FOLDER
set -uo pipefail
counts=$(realpath "$1")/test-counts.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A JUnit report as ctest 3.25 writes it, one test case for each of "$@": run, fail, skip
# (SKIP_RETURN_CODE), disabled (DISABLED), or missing (a program that is not there: not run,
# for a reason that is no SKIP_).
junit() {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<testsuite name="(empty)" tests="'$#'">'
    local n=0 result
    for result in "$@"; do
        n=$((n + 1))
        case $result in
        run | fail) echo "<testcase name=\"t$n\" classname=\"t$n\" time=\"0.1\" status=\"$result\">" ;;
        skip) printf '<testcase name="t%d" classname="t%d" time="0" status="notrun">\n' "$n" "$n"
            echo '<skipped message="SKIP_RETURN_CODE=77"/>' ;;
        disabled) printf '<testcase name="t%d" classname="t%d" time="0" status="disabled">\n' "$n" "$n"
            echo '<system-out>Disabled</system-out>' ;;
        missing) printf '<testcase name="t%d" classname="t%d" time="0" status="notrun">\n' "$n" "$n"
            echo '<skipped message="Unable to find executable"/>'
            echo '<system-out>Unable to find executable: /nowhere/t</system-out>' ;;
        esac
        echo '</testcase>'
    done
    echo '</testsuite>'
}

# One made-up part: $1 its report's test cases ("-": no report, "none": a report of no test),
# $2 its fuzzing runs, passed and failed ("-": none; "unasked P F": a count file the part
# leaves, though it is run without --runs), $3 its exit code. Prints what the closing line
# would count.
count_part() {
    (
        # shellcheck source=scripts/test-counts.sh
        source "$counts"
        # shellcheck disable=SC2317 # called by part
        fake() {
            # shellcheck disable=SC2086 # $1 is one word a test case
            case $1 in
            -) ;;
            none) junit >"$work/junit.xml" ;;
            *) junit $1 >"$work/junit.xml" ;;
            esac
            [[ "$2" == - ]] || echo "${2#unasked }" >"$work/runs.txt"
            return "$3"
        }
        if [[ "$2" == unasked* ]]; then
            part "made up" "$work/junit.xml" fake "$@" >/dev/null 2>&1
        else
            part "made up" "$work/junit.xml" --runs "$work/runs.txt" fake "$@" >/dev/null 2>&1
        fi
        echo "$passed $failed $skipped"
    )
}

failures=0
while IFS='|' read -r name cases runs code expected; do
    got=$(count_part "$cases" "$runs" "$code")
    if [[ "$got" == "$expected" ]]; then
        echo "ok: $name: $got"
    else
        echo "FAIL: $name: counted '$got', expected '$expected' (passed failed skipped)" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
every test passes|run run|-|0|2 0 0
one test fails|run fail|-|8|1 1 0
one test is skipped|run skip|-|0|1 0 1
one test is disabled|run disabled|-|0|1 0 1
one test could not run, its program missing|run missing|-|8|1 1 0
a skip, a disabled test and one that could not run|skip disabled missing run|-|8|1 1 2
the build fails, no report|-|-|1|0 1 0
no test registered|none|-|8|0 1 0
one fuzzing run fails|run run|1 1|1|3 1 0
a replay and a fuzzing run fail|run fail|1 1|1|2 2 0
no replay registered, the runs pass|none|2 0|1|2 1 0
every replay and run passes|run run|2 0|0|4 0 0
a part without --runs: a count file it leaves is not read|run run|unasked 3 1|0|2 0 0
a part without --runs fails beside its tests|run|unasked 3 1|1|1 1 0
CASES
((failures == 0)) || exit 1
