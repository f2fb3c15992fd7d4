#!/usr/bin/env bash
# The real Obrin.exe under Wine, read as a screen reader reads it through Active Accessibility
# (oleacc: AccessibleObjectFromWindow, get_accName, get_accDescription, by ObrinDriver.exe from
# outside the program), with English, Japanese and German as the Windows display language
# (Wine takes it from LC_ALL, whether or not that locale is made on this machine).
#
# The buttons' names, their own "-" and "+", are read back. The year box's name and the buttons'
# descriptions are annotations, which Wine 8's oleacc takes without keeping (its IAccPropServices
# answers E_NOTIMPL): there they are read from the calls the program makes into oleacc, which
# Wine's own messages show (WINEDEBUG fixme+oleacc: each annotation with its window, object,
# property and text, each clearing when the window closes). A Wine that keeps them has them read
# back instead.
#
#   accessible_names.sh OBRIN_EXE DRIVER_EXE
#
# Wine's prefix is scripts/lib/wine-prefix.sh's.
set -euo pipefail
obrin=$(realpath "$1")

source "$(dirname "$0")/../support/harness.sh"
source "$(dirname "$0")/wine.sh"
start_wine_test "$2"

# As Wine's messages write a text (debugstr_w): L"...", printable ASCII as it is, a quote or a
# backslash after a backslash, every other UTF-16 unit as a backslash and four hex digits.
wine_text() {
    local out='L"' hi lo unit
    # The UTF-16 units, two bytes each, big end first.
    set -- $(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -v -tx1)
    while (($# >= 2)); do
        hi=$1 lo=$2
        shift 2
        unit=$((16#$hi$lo))
        if ((unit == 0x22 || unit == 0x5c)); then
            out+="\\$(printf "\\x$lo")"
        elif ((unit >= 0x20 && unit < 0x7f)); then
            out+=$(printf "\\x$lo")
        else
            out+=$(printf '\\%04x' "$unit")
        fi
    done
    printf '%s"' "$out"
}

# The ids of what is annotated, as Microsoft documents them (oleacc.h), and of the control's own
# object (OBJID_CLIENT, -4, as Wine writes it) and not a part of it (CHILDID_SELF).
name_property='{608d3df8-8128-4aa7-a428-f55e49267291}'
description_property='{4d48dfe4-bd3f-491f-a648-492d6f20c588}'
client='4294967292 0'

# One run of the program under Windows display language $1 (a locale), where the year box is
# named $2 and the buttons are described as $3 and $4, as the catalogue of that language has
# them (read by eye).
check_language() {
    local locale=$1 year=$2 back=$3 on=$4 trace=$work/trace-$1
    FAIL_LABEL=$locale
    LC_ALL=$locale LANG=$locale WINEDEBUG=-all,fixme+oleacc "$wine_run" "$obrin" 2>"$trace" &
    app=$!
    drive wait >/dev/null || fail "the window did not appear"

    local read box back_button on_button
    read=$(drive accessible)
    echo "$read" | sed "s/^/$locale: /"
    box=$(field Edit1.hwnd <<<"$read")
    back_button=$(field Button1.hwnd <<<"$read")
    on_button=$(field Button2.hwnd <<<"$read")
    [[ -n "$box" && -n "$back_button" && -n "$on_button" ]] || fail "no window handles read"

    # What Wine's oleacc reports itself: the buttons named by what they show.
    expect "the - button's name" "$(field Button1.name <<<"$read")" "-"
    expect "the + button's name" "$(field Button2.name <<<"$read")" "+"

    if grep -q 'AccPropServices_SetHwndPropStr' "$trace"; then
        echo "$locale: this Wine's oleacc does not keep annotations: the year box's name and" \
            "the buttons' descriptions are read from the program's calls into it"
        local made wanted
        made=$(sed -n 's/.*AccPropServices_SetHwndPropStr (\(.*\))$/\1/p' "$trace" | sort)
        wanted=$(printf '%s\n' \
            "$box $client $name_property $(wine_text "$year")" \
            "$back_button $client $description_property $(wine_text "$back")" \
            "$on_button $client $description_property $(wine_text "$on")" | sort)
        expect "the annotations made" "$made" "$wanted"
    else
        expect "the year box's name" "$(field Edit1.name <<<"$read")" "$year"
        expect "the - button's description" "$(field Button1.description <<<"$read")" "$back"
        expect "the + button's description" "$(field Button2.description <<<"$read")" "$on"
    fi

    # Closed: the annotations go with the window.
    drive close >/dev/null
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "still running after its window was closed"
    wait "$app" || check_failed "the program ended with code $?"
    app=
    if grep -q 'AccPropServices_SetHwndPropStr' "$trace"; then
        local cleared
        cleared=$(sed -n 's/.*AccPropServices_ClearHwndProps (\([^ ]* [^ ]* [^ ]*\) [^ ]* \([0-9]*\))$/\1 \2/p' \
            "$trace" | sort)
        expect "the annotations cleared on closing" "$cleared" \
            "$(printf '%s\n' "$box $client 1" "$back_button $client 1" "$on_button $client 1" |
                sort)"
    fi
    FAIL_LABEL=
}

check_language en_US.UTF-8 "Year" "One year back" "One year on"
check_language ja_JP.UTF-8 "年" "前の年" "次の年"
check_language de_DE.UTF-8 "Jahr" "Vorheriges Jahr" "Nächstes Jahr"

end_checks
echo "accessible names under Wine: all passed"
