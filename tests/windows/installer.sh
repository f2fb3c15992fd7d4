#!/usr/bin/env bash
# Obrin's Windows installer under Wine, as a Windows user meets it: installed silently, the
# program started from its Start-menu shortcut, upgraded in place by the next version's
# installer, and removed without a trace, both by its installer and by the command that
# "Apps & features" runs. A Wine prefix, a home and an X server of its own, so that nothing of
# the developer's is touched.
#
#   installer.sh MSI VERSION UPGRADE_MSI UPGRADE_VERSION NEWER_MSI NEWER_VERSION DRIVER_EXE
#
# UPGRADE_VERSION is higher than VERSION in its last part only; NEWER_VERSION is higher in the
# first three, the ones Windows Installer compares.
set -euo pipefail
msi=$(realpath "$1")
version=$2
upgrade_msi=$(realpath "$3")
upgrade_version=$4
newer_msi=$(realpath "$5")
newer_version=$6
driver=$(realpath "$7")
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run

work=$(mktemp -d)
# Wine links the prefix's Desktop and Documents to folders of HOME, and may remove them again
# with the last shortcut in them.
export HOME=$work/home
mkdir -p "$HOME"
# No menu entries for the host's desktop from the shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
source "$here/../support/harness.sh"
source "$here/wine.sh"

cleanup() {
    # The prefix is ours alone: end whatever still runs in it.
    wind_down_wine --kill
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

use_wine "$work/prefix"
drive_c=$WINEPREFIX/drive_c
program_dir="$drive_c/Program Files/Obrin"


windows_path() { printf 'Z:%s' "${1//\//\\}"; }
msiexec() {
    local code=0
    "$wine_run" msiexec "$@" </dev/null >/dev/null 2>&1 || code=$?
    # Wine's registry and files are settled once its server has gone.
    timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || true
    return "$code"
}
drive() { "$wine_run" "$driver" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
field() { sed -n "s/^$1=//p"; }

# Windows' uninstall entries named Obrin, one line each: version, publisher, uninstall command,
# install location.
uninstall_entries() {
    "$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
        </dev/null 2>/dev/null | tr -d '\r' | awk '
        function flush() {
            if (name == "Obrin") print version " | " publisher " | " command " | " location
        }
        function value(v) { v = $0; sub(/^ *[^ ]+ +REG_[A-Z_]+ */, "", v); return v }
        /^HKEY_/ { flush(); name = version = publisher = command = location = ""; next }
        $1 == "DisplayName" { name = value() }
        $1 == "DisplayVersion" { version = value() }
        $1 == "Publisher" { publisher = value() }
        $1 == "UninstallString" { command = value() }
        $1 == "InstallLocation" { location = value() }
        END { flush() }'
}
# Every Obrin.lnk in the prefix, the Start menus and desktops of all users and of this one
# (whose desktop is a link into HOME).
shortcuts() { find -L "$drive_c/ProgramData" "$drive_c/users" -name 'Obrin.lnk' 2>/dev/null | sort; }
start_menu_shortcuts() { shortcuts | grep '/Start Menu/Programs/Obrin\.lnk$' || true; }
desktop_shortcuts() { shortcuts | grep '/Desktop/Obrin\.lnk$' || true; }
count() { sed '/^$/d' | wc -l; }
installed_version() {
    drive version "$(windows_path "$program_dir/Obrin.exe")" | field fileversion
}
# Nothing of Obrin's left: no file or folder named after it, no uninstall entry, no settings key.
expect_nothing_left() {
    local left
    left=$(find -L "$drive_c" -iname '*obrin*' 2>/dev/null || true)
    expect "$1: no file left" "$left" ""
    expect "$1: no uninstall entry left" "$(uninstall_entries)" ""
    if "$wine_run" reg query 'HKLM\Software\Obrin' </dev/null >/dev/null 2>&1; then
        check_failed "$1: the key HKLM\\Software\\Obrin is left"
    else
        pass "$1: no registry key left"
    fi
}

# Wine makes its prefix before the first install.
"$wine_run" cmd /c exit </dev/null >/dev/null 2>&1 || true
timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || true

# Installed silently, for all users: the program in Program Files, a Start-menu shortcut, no
# desktop shortcut, and one entry in "Apps & features".
msiexec /i "$(windows_path "$msi")" /qn && pass "msiexec /i $version" || check_failed "msiexec /i: exit $?"
[[ -f "$program_dir/Obrin.exe" ]] && pass "Program Files\\Obrin\\Obrin.exe" ||
    check_failed "no Obrin.exe in Program Files\\Obrin"
expect "the installed program is $version" "$(installed_version)" "$version"
expect "one Start-menu shortcut" "$(start_menu_shortcuts | count)" 1
expect "no desktop shortcut unless asked for" "$(desktop_shortcuts | count)" 0
entries=$(uninstall_entries)
expect "one uninstall entry" "$(count <<<"$entries")" 1
expect "the entry's version and publisher" "$(cut -d'|' -f1,2 <<<"$entries")" \
    "$version | The Obrin developers "
[[ "$(cut -d'|' -f3 <<<"$entries")" == " MsiExec.exe /X{"*"} " ]] &&
    pass "the entry uninstalls with msiexec" || check_failed "the entry's uninstall command: $entries"
expect "the entry's install location" "$(cut -d'|' -f4 <<<"$entries")" ' C:\Program Files\Obrin\'

# The Start-menu shortcut opens the installed program: the window "Obrin" on this year.
shortcut=$(start_menu_shortcuts | head -n 1)
# The year on both sides of the program's reading of the clock, in case a New Year comes
# between them.
year_before=$(date +%Y)
"$wine_run" start /unix "$shortcut" </dev/null >/dev/null 2>&1 || check_failed "start $shortcut: exit $?"
if drive wait >/dev/null; then
    year_after=$(date +%Y)
    today=$year_after
    for _ in $(seq 40); do
        state=$(drive state)
        box=$(field box <<<"$state")
        [[ "$box" == "$year_after" ]] && break
        [[ "$box" == "$year_before" ]] && today=$year_before && break
        sleep 0.25
    done
    expect "the window from the shortcut shows this year" \
        "$(field box <<<"$state") $(field cal1 <<<"$state") $(field cal12 <<<"$state")" \
        "$today $today-01-01 $today-12-01"
    expect "its caption" "$(drive layout | field caption)" Obrin
    drive close >/dev/null
else
    check_failed "the shortcut opened no window titled Obrin"
fi
timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || check_failed "the program did not end after closing"

# The next version's installer replaces this one in place, though Windows Installer does not
# compare the last part of a version.
msiexec /i "$(windows_path "$upgrade_msi")" /qn && pass "msiexec /i $upgrade_version" ||
    check_failed "msiexec /i $upgrade_version: exit $?"
expect "the upgraded program is $upgrade_version" "$(installed_version)" "$upgrade_version"
entries=$(uninstall_entries)
expect "one uninstall entry after the upgrade" "$(count <<<"$entries")" 1
expect "the entry is the new version's" "$(cut -d'|' -f1 <<<"$entries")" "$upgrade_version "
expect "one Start-menu shortcut after the upgrade" "$(start_menu_shortcuts | count)" 1

# Removed by its installer: nothing left.
msiexec /x "$(windows_path "$upgrade_msi")" /qn && pass "msiexec /x" || check_failed "msiexec /x: exit $?"
expect_nothing_left "msiexec /x"

# The installer of an older version stops when a version newer in the first three parts is
# installed, and leaves it as it was.
msiexec /i "$(windows_path "$newer_msi")" /qn && pass "msiexec /i $newer_version" ||
    check_failed "msiexec /i $newer_version: exit $?"
if msiexec /i "$(windows_path "$msi")" /qn; then
    check_failed "$version installed over $newer_version"
else
    pass "$version refused over $newer_version"
fi
expect "the newer version stays" "$(uninstall_entries | cut -d'|' -f1)" "$newer_version "
msiexec /x "$(windows_path "$newer_msi")" /qn && pass "msiexec /x $newer_version" ||
    check_failed "msiexec /x $newer_version: exit $?"
expect_nothing_left "msiexec /x $newer_version"

# A desktop shortcut when asked for, and gone again with the program when "Apps & features"
# runs the entry's uninstall command.
msiexec /i "$(windows_path "$msi")" ADDLOCAL=ALL /qn && pass "msiexec /i ADDLOCAL=ALL" ||
    check_failed "msiexec /i ADDLOCAL=ALL: exit $?"
expect "a desktop shortcut when asked for" "$(desktop_shortcuts | count)" 1
expect "and the Start-menu shortcut" "$(start_menu_shortcuts | count)" 1
product=$(uninstall_entries | sed -n 's/.*MsiExec.exe \/X\({[-0-9A-F]*}\).*/\1/p')
msiexec /x "$product" /qn && pass "msiexec /x $product" || check_failed "msiexec /x $product: exit $?"
expect_nothing_left "the entry's uninstall command"

if [[ $failures -gt 0 ]]; then
    echo "installer under Wine: $failures failed" >&2
    exit 1
fi
echo "installer under Wine: all passed"
