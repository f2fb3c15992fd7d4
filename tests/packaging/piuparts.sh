#!/usr/bin/env bash
# piuparts, the check Debian runs on every package of its archive, on our package: in a
# bookworm of its own it installs the package and purges it, then installs the version before
# it through apt and upgrades that to this one, and fails when a maintainer script fails, a
# file is left behind or the system is broken.
#
#   piuparts.sh DEB_DIR SOURCE_DIR WORK_DIR      (DEB_DIR holds the one .deb to check)
#
# The version just before (previous_version.sh: 0.1.0.9 gives 0.1.0.8, 0.1.1.0 gives
# 0.1.0.65535) is built from SOURCE_DIR into WORK_DIR/previous and offered to apt as a local
# repository. The bookworm is made by debootstrap from the mirror this machine's apt uses and
# kept as WORK_DIR/bookworm.tgz for the next runs, which piuparts brings up to date
# (apt-get dist-upgrade) each time it unpacks it; it is made afresh once it is a week old, or
# when the mirror changed, so that this update stays small. piuparts needs root; outside CI (no
# CI variable) the test is skipped without.
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/harness.sh"
debs=("$1"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb in $1, found: ${debs[*]}"
deb=$(realpath "${debs[0]}")
src=$(realpath "$2")
work=$3

[[ $(id -u) -eq 0 ]] || skip_or_fail "piuparts needs root (chroot and mounts)"
for tool in piuparts debootstrap dpkg-scanpackages; do
    command -v "$tool" >/dev/null ||
        skip_or_fail "no $tool: run scripts/install-deps test"
done

mkdir -p "$work"
work=$(realpath "$work")

# The mirror this machine's apt takes bookworm from.
mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[[ -n "$mirror" ]] || mirror=$(awk '$1 == "deb" && $3 ~ /^bookworm$/ { print $2; exit }' \
    /etc/apt/sources.list 2>/dev/null || true)
[[ -n "$mirror" ]] || mirror=http://deb.debian.org/debian

version=$(dpkg-deb --field "$deb" Version)
previous=$("$here/previous_version.sh" "$version") || fail "no version before $version to upgrade from"

# The version before, built from this source as a user's release build would be (no tests).
SECONDS=0
repo=$work/repo
rm -rf "$repo"
mkdir -p "$repo"
(cd "$src" && cmake --preset run -B "$work/previous" -DOBRIN_BUILD_VERSION="$previous" \
    >"$work/previous.log" 2>&1 &&
    cmake --build "$work/previous" >>"$work/previous.log" 2>&1 &&
    cpack --config "$work/previous/CPackConfig.cmake" -G DEB -B "$work/previous-deb" \
        >>"$work/previous.log" 2>&1) ||
    { tail -n 30 "$work/previous.log" >&2; fail "could not build $previous"; }
cp "$work/previous-deb/obrin_${previous}_"*.deb "$repo/"
got=$(dpkg-deb --field "$repo"/*.deb Version)
[[ $got == "$previous" ]] || fail "the older package says $got"
(cd "$repo" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)
echo "built $previous in ${SECONDS}s"

# One debootstrap for a week of runs: the first saves the root it made, the others start from
# it. A base made from another mirror, or over a week ago, is made again.
base=$work/bookworm.tgz
if [[ -s $base && ( "$(cat "$base.mirror" 2>/dev/null)" != "$mirror" ||
    -n "$(find "$base" -mtime +6)" ) ]]; then
    echo "the saved bookworm is a week old or from another mirror: made afresh"
    rm -f "$base" "$base.mirror"
fi
if [[ -s $base ]]; then
    basearg=(--basetgz "$base")
else
    basearg=(--save "$base")
fi
log=$work/piuparts.log
rm -f "$log"
SECONDS=0
# The repository of the older version is mounted into piuparts' root at the same path.
rc=0
piuparts --distribution bookworm --mirror "$mirror main" "${basearg[@]}" \
    --bindmount "$repo" --extra-repo "deb [trusted=yes] file://$repo ./" \
    --log-file "$log" "$deb" >/dev/null 2>&1 || rc=$?
echo "piuparts took ${SECONDS}s (exit $rc), log: $log"
[[ -s $base && ! -s $base.mirror ]] && echo "$mirror" >"$base.mirror"
if [[ $rc -ne 0 ]]; then
    # piuparts logs its verdicts as "<time> ERROR: FAIL: ...", with the details below them.
    grep -E "(ERROR|FAIL): " -B 12 -A 6 "$log" | head -n 80 >&2 || tail -n 60 "$log" >&2
    fail "piuparts failed"
fi

# piuparts skips the upgrade without a word of failure when apt does not know the older
# version; the log must show both runs, and the older version installed by apt.
for step in "PASS: Installation and purging test." "PASS: Installation, upgrade and purging tests."; do
    grep -qF "$step" "$log" || fail "the log lacks \"$step\""
done
grep -qE "(Unpacking|Setting up) obrin \($previous\)" "$log" || fail "apt never installed obrin $previous"
grep -qE "Unpacking obrin \($version\) over \($previous\)" "$log" ||
    fail "obrin $previous was never upgraded to $version"
tail -n 1 "$log"
