#!/usr/bin/env bash
# previous_version.sh against versions counted down by hand, and against Debian's own order:
# the one it gives is lower (dpkg --compare-versions).
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/harness.sh"

# version|the one before it, worked out by hand
for case in 0.1.0.9\|0.1.0.8 0.1.1.0\|0.1.0.65535 1.0.0.0\|0.65535.65535.65535 \
    2.3.0.0\|2.2.65535.65535 0.0.0.1\|0.0.0.0 10.0.10.10\|10.0.10.9; do
    version=${case%|*} want=${case#*|}
    got=$("$here/previous_version.sh" "$version") || got="(exit $?)"
    expect "before $version" "$got" "$want"
    if [[ $got == "$want" ]]; then
        dpkg --compare-versions "$got" lt "$version" ||
            check_failed "dpkg does not put $got before $version"
    fi
done
for version in 0.0.0.0 1.2.3 1.2.3.x; do
    if "$here/previous_version.sh" "$version" >/dev/null 2>&1; then
        check_failed "a version before '$version' was given"
    else
        pass "none before '$version'"
    fi
done
end_checks
