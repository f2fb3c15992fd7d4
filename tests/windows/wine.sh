# Sourced by the tests of the real Obrin.exe under Wine: the set-up they share.
#
#   use_wine PREFIX   Wine in PREFIX under a Japanese locale, as the program is set up for, on a
#                     private X server of its own (DISPLAY; its process in $xvfb). A Wine server
#                     left from a program run with no display (the unit tests) would keep its
#                     display-less desktop for this one: it is waited for first.
#   wind_down_wine [--kill]
#                     waits (at most 15 s) for the prefix's Wine server to end, which holds the
#                     X server until it does; --kill ends what still runs in it first (a prefix
#                     of the test's own)
#
# The tests of the running program with ObrinDriver.exe:
#
#   start_wine_test DRIVER_EXE
#                     a work folder ($work) and Wine on a private X server (use_wine) in the
#                     shared prefix (scripts/lib/wine-prefix.sh's); on exit the program
#                     ($app) and the processes in $test_processes (an array) are ended, then
#                     Wine, which holds the X server until it winds down, then the X server, and
#                     the folder is removed. $wine_run is scripts/wine-run.
#   drive ARG...      ObrinDriver.exe's answer (lines NAME=VALUE) to ARG...
#   field NAME        the value of the line NAME=... of the answer on standard input
use_wine() {
    export WINEPREFIX=$1
    export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
    timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true
    unset DISPLAY
    source "$(dirname "${BASH_SOURCE[0]}")/../support/x11.sh"
    start_private_xvfb 110
}

wind_down_wine() {
    [[ "${1:-}" == --kill ]] && { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
    timeout 15 /usr/lib/wine/wineserver -w 2>/dev/null || true
}

start_wine_test() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    wine_driver=$(realpath "$1")
    wine_run=$root/scripts/wine-run
    test_processes=()
    work=$(mktemp -d)
    trap end_wine_test EXIT
    # shellcheck source=scripts/lib/wine-prefix.sh
    source "$root/scripts/lib/wine-prefix.sh"
    use_wine "$WINEPREFIX"
}

end_wine_test() {
    stop "${app:-}" "${test_processes[@]}"
    wind_down_wine
    stop "${xvfb:-}"
    rm -rf "$work"
}

drive() { "$wine_run" "$wine_driver" "$@" | tr -d '\r'; }
field() { sed -n "s/^$1=//p"; }
