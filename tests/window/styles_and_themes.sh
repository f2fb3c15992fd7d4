#!/usr/bin/env bash
# The real program in a real X server under every Qt style installed (Qt's own, adwaita-qt6's,
# qt6ct's) and every platform theme (the gtk3 theme as GNOME users get it, qt6ct with its
# defaults and with a large font of its own, the XDG desktop portal's, Qt's KDE theme), each
# with a large bold italic serif as the desktop's font where the theme takes one. In each:
#   - the year box reads "2026" over the accessibility bus and is 69 x 35, as designed;
#   - its four digits are whole: their ink, once the focus has left the box, is as wide and as
#     high as in the plain run (no theme, Fusion), whose year matches the digits drawn on their
#     own in the design's face, and lies inside the box with air on every side;
#   - the today line of each calendar is whole (its ink clear of its band's edges) and in the
#     calendar's face: the same, pixel for pixel, as in the plain run.
# The clock, the locale, the fonts and the desktop's settings are pinned; each run has a home
# and settings of its own. Screenshots and logs are left in OUTDIR.
#   styles_and_themes.sh OBRIN ATSPI_PROBE OUTDIR
set -euo pipefail
if [[ -z "${OBRIN_OWN_SESSION_BUS:-}" ]]; then
    # A session bus of its own, so that the accessibility bus the year box is read on is ours.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    OBRIN_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
obrin=$1
probe=$2
out=$3

# shellcheck source=tests/support/x11.sh
source "$(dirname "$0")/../support/x11.sh"
# shellcheck source=tests/support/harness.sh
source "$(dirname "$0")/../support/harness.sh"

for tool in xdotool xwd convert compare fc-match faketime; do
    command -v "$tool" >/dev/null || skip_or_fail "$tool is not installed"
done
monapo=$(fc-match -f '%{file}' Monapo)
[[ "$monapo" == *monapo* ]] || skip_or_fail "the design's face Monapo is not installed"

work=$(mktemp -d)
app='' wrapper=''
cleanup() {
    stop "$app" "$wrapper" "${xvfb:-}"
    rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$out"
mkdir -p "$out"
start_private_xvfb 140

# Qt's bridge joins the accessibility bus once it is there; ask the session bus for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || skip_or_fail "no accessibility bus (at-spi2-core is needed)"

# --- the desktops' settings --------------------------------------------------------------------
# The desktop's font each theme is given, where it takes one: large, bold and italic, in
# another face, so that text drawn in it cannot pass for the design's.
mkdir -p "$work/gtk/gtk-3.0" "$work/qt6ct-large/qt6ct" "$work/qt6ct-small/qt6ct" "$work/kde" \
    "$work/none"
printf '[Settings]\ngtk-font-name=DejaVu Serif Bold Italic 20\n' >"$work/gtk/gtk-3.0/settings.ini"
cat >"$work/qt6ct-large/qt6ct/qt6ct.conf" <<'EOF'
[Appearance]
style=Adwaita
[Fonts]
general="DejaVu Serif,20,-1,5,700,1,0,0,0,0,0,0,0,0,0,1,Bold Italic"
fixed="DejaVu Sans Mono,20,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF
# A small serif in Fusion: a text in the wrong face shows as that, not as a cut.
cat >"$work/qt6ct-small/qt6ct/qt6ct.conf" <<'EOF'
[Appearance]
style=Fusion
[Fonts]
general="DejaVu Serif,7,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,7,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF
printf '[General]\nfont=DejaVu Serif,20,-1,5,700,1,0,0,0,0,0,0,0,0,0,1\n' >"$work/kde/kdeglobals"

# --- the window's places (client area, 96 dpi) -------------------------------------------------
box_x=88 box_y=0 box_w=69 box_h=35
# The box less 2 pixels at the sides and 4 at the top and bottom: inside any style's frame and
# its rounded corners, where only the text is drawn.
inner_w=$((box_w - 4)) inner_h=$((box_h - 8))
inner="${inner_w}x$inner_h+$((box_x + 2))+$((box_y + 4))"
# Each calendar's top left: the panel at 0,36, the calendars 162 x 143 in two rows of six.
calendars=()
for y in 1 152; do
    for x in 1 168 336 504 672 840; do
        calendars+=("$x $((36 + y))")
    done
done

# --- one run -----------------------------------------------------------------------------------
# Fields $1 (and $2) of the year box's line in the program's accessible tree (5 text, 6 states,
# 7 size), "|" between them; a probe that gets no answer in 10 s is given up.
year_box_row() {
    timeout 10 "$probe" "$app" tree 2>/dev/null |
        awk -F'\t' -v a="$1" -v b="${2:-}" '$1 == 2 && $2 == "text" {
            print b == "" ? $a : $a "|" $b; exit }'
}

# Starts the program with the environment given, waits for its window and its year box on the
# accessibility bus, moves the focus to "+" and leaves a settled screenshot in $out/NAME.png.
# Sets $year_read (the year box's text and size as read over the bus) and $theme_log.
run() {
    local name=$1 config=$2
    shift 2
    local home="$work/home-$name" previous=
    mkdir -p "$home"
    # The caller's desktop reaches none of it: no theme, style, scale or session of its own.
    # faketime's library is preloaded ahead of a sanitized build's runtime, which is told that
    # this order is meant.
    env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_FONT_DPI \
        -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING \
        -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u KDE_SESSION_VERSION -u GNOME_DESKTOP_SESSION_ID -u WAYLAND_DISPLAY -u GTK_THEME \
        -u XDG_SESSION_TYPE \
        HOME="$home" XDG_CONFIG_HOME="$work/$config" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
        LANGUAGE= QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_LOGGING_RULES='qt.qpa.theme=true' "$@" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        faketime -f '@2026-12-17 12:00:00' "$obrin" >"$out/$name.out" 2>"$out/$name.err" &
    wrapper=$!
    # faketime runs the program as its child.
    app=
    for _ in $(seq 100); do
        app=$(pgrep -P "$wrapper" | head -n 1) && [[ -n "$app" ]] && break
        sleep 0.1
    done
    [[ -n "$app" ]] || fail "$name: faketime started no program in 10 s"
    local win
    win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" --name '^Obrin$' |
        head -n 1) || fail "$name: no window titled Obrin appeared in 30 s ($(tail -n 3 "$out/$name.err"))"

    # The year box over the accessibility bus: its text and its size.
    local deadline=$((SECONDS + 30))
    year_read=
    while ((SECONDS < deadline)); do
        year_read=$(year_box_row 5 7) || year_read=
        [[ "$year_read" == *[0-9]* ]] && break
        sleep 0.5
    done
    [[ "$year_read" == *[0-9]* ]] ||
        fail "$name: the year box was not read on the accessibility bus in 30 s"

    # The focus to "+": the box shows its year with no cursor and no selection.
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key Tab
    local state=focused
    deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)); do
        state=$(year_box_row 6) || state=focused
        [[ "$state" != *focused* ]] && break
        sleep 0.25
    done
    [[ "$state" != *focused* ]] || fail "$name: the year box kept the focus after Tab for 10 s"

    # A screenshot once two in a row are the same: the window has painted what it shows.
    local settled=
    for n in $(seq 40); do
        # Forty tries a quarter of a second apart.
        xwd -silent -id "$win" | convert xwd:- "png:$work/shot-$n.png"
        if [[ -n "$previous" ]] &&
            [[ "$(compare -metric AE "$previous" "$work/shot-$n.png" null: 2>&1)" == 0 ]]; then
            settled=$work/shot-$n.png
            break
        fi
        previous=$work/shot-$n.png
        sleep 0.25
    done
    [[ -n "$settled" ]] || fail "$name: the window did not stop changing in 10 s"
    cp "$settled" "$out/$name.png"
    rm -f "$work"/shot-*.png
    theme_log=$(grep -h 'qt.qpa.theme: Successfully created platform theme' "$out/$name.err" ||
        true)

    stop "$app" "$wrapper"
    wait "$wrapper" 2>/dev/null || true
    app='' wrapper=''
}

# --- what is read off a screenshot -------------------------------------------------------------
# The bounding box (WxH+X+Y) of the year's ink in the box of screenshot $1: the pixels at least
# 40 % of the way from the box's paper (its most common grey) to its ink (the grey farthest from
# it). Empty when the box holds no ink.
year_ink() {
    local paper low high ink
    paper=$(convert "$1" -crop "$inner" +repage -colorspace gray -depth 8 -format %c \
        histogram:info:- | sort -rn | head -n 1 | sed -E 's/^[^(]*\(([0-9]+).*/\1/')
    read -r low high < <(convert "$1" -crop "$inner" +repage -colorspace gray -depth 8 \
        -format '%[fx:round(minima*255)] %[fx:round(maxima*255)]\n' info:)
    if ((paper - low > high - paper)); then ink=$low; else ink=$high; fi
    ((ink != paper)) || return 0
    # Ink made white on black, cut at 40 % of the way.
    convert "$1" -crop "$inner" +repage -colorspace gray -depth 8 \
        -fx "abs(u*255-$paper)/$((ink > paper ? ink - paper : paper - ink))" \
        -threshold 40% -format %@ info:
}

# The bounding box of the digits "2026" drawn on their own in the design's face at the year
# box's 27 pixels, found as year_ink finds it.
alone_ink() {
    convert -background white -fill black -font "$monapo" -pointsize 27 -density 72 label:2026 \
        -bordercolor white -border 10 -colorspace gray -negate -threshold 40% -format %@ info:
}

# The today line's band in a calendar of screenshot $1, as WxH+X+Y relative to the calendar:
# from two rows above its red ring down, what is not the page's colour around the month.
# Found on January, whose page has no day circled.
today_band() {
    local cal ring top back bounds
    cal="162x143+${calendars[0]% *}+${calendars[0]#* }"
    ring=$(convert "$1" -crop "$cal" +repage -fx 'r > 0.7 && g < 0.3 && b < 0.3 ? 1 : 0' \
        -format %@ info:)
    [[ "$ring" =~ ^[0-9]+x[0-9]+\+[0-9]+\+([0-9]+)$ ]] || return 1
    top=$((BASH_REMATCH[1] - 2))
    back=$(convert "$1" -crop "$cal" +repage -format '%[pixel:p{0,0}]' info:)
    bounds=$(convert "$1" -crop "$cal" +repage -crop "162x$((143 - top))+0+$top" +repage \
        -bordercolor "$back" -border 1 -format %@ info:)
    [[ "$bounds" =~ ^([0-9]+x[0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    echo "${BASH_REMATCH[1]}+$((BASH_REMATCH[2] - 1))+$((top + BASH_REMATCH[3] - 1))"
}

# The band of calendar $2 (0 to 11) in screenshot $1, as an absolute crop geometry.
band_of() {
    local at=${calendars[$2]}
    [[ "$band" =~ ^([0-9]+x[0-9]+)\+([0-9]+)\+([0-9]+)$ ]]
    echo "${BASH_REMATCH[1]}+$((${at% *} + BASH_REMATCH[2]))+$((${at#* } + BASH_REMATCH[3]))"
}

# Whether the ink of the today line in band $2 of screenshot $1 keeps clear of the band's edges
# (air on every side): what is not the band's black, inside it.
today_whole() {
    local size inked
    size=$(convert "$1" -crop "$2" +repage -format '%w %h' info:)
    inked=$(convert "$1" -crop "$2" +repage -fill white +opaque black \
        -bordercolor black -border 1 -format %@ info:)
    [[ "$inked" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=$((BASH_REMATCH[3] - 1))
    local y=$((BASH_REMATCH[4] - 1))
    local bw=${size% *} bh=${size#* }
    ((x >= 1 && y >= 1 && x + w <= bw - 1 && y + h <= bh - 1))
}

# --- the plain run: no theme, Qt's Fusion ------------------------------------------------------
run plain none
plain_ink=$(year_ink "$out/plain.png")
alone=$(alone_ink)
echo "plain: the year's ink $plain_ink in the box; the digits drawn alone $alone"
[[ "$plain_ink" =~ ^([0-9]+)x([0-9]+) ]] || fail "plain: no year in the box"
plain_w=${BASH_REMATCH[1]} plain_h=${BASH_REMATCH[2]}
[[ "$alone" =~ ^([0-9]+)x([0-9]+) ]] || fail "the digits drawn alone show no ink"
alone_w=${BASH_REMATCH[1]}
# ImageMagick's rasteriser hints a pixel or two apart from Qt's; a digit cut off takes 9 or more.
((alone_w - plain_w <= 3 && plain_w - alone_w <= 3)) ||
    check_failed "plain: the year's ink is $plain_w wide, the digits drawn alone $alone_w"
band=$(today_band "$out/plain.png") || fail "plain: no today line found in January"
echo "plain: the today line's band $band in each calendar"
for i in "${!calendars[@]}"; do
    convert "$out/plain.png" -crop "$(band_of "$out/plain.png" "$i")" +repage \
        "$work/plain-today-$i.png"
done

# Checks screenshot $out/$1.png against the plain run.
check_run() {
    local name=$1 shot=$out/$1.png ink
    expect "$name: the year box over the accessibility bus" "$year_read" "2026|69x35"
    ink=$(year_ink "$shot")
    if [[ "$ink" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
        local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]}
        local y=${BASH_REMATCH[4]}
        if ((w < plain_w - 1 || w > plain_w + 1 || h < plain_h - 1 || h > plain_h + 1)); then
            check_failed "$name: the year's ink is ${w}x$h, ${plain_w}x$plain_h in the plain run (a digit cut?)"
        elif ((x < 1 || y < 1 || x + w > inner_w - 1 || y + h > inner_h - 1)); then
            check_failed "$name: the year's ink $ink touches the inside of the box's frame"
        else
            pass "$name: the year's four digits whole in the box ($ink)"
        fi
    else
        check_failed "$name: no ink of the year in the box"
    fi
    local i differ=() cut=()
    for i in "${!calendars[@]}"; do
        local at
        at=$(band_of "$shot" "$i")
        convert "$shot" -crop "$at" +repage "$work/today.png"
        [[ "$(compare -metric AE "$work/plain-today-$i.png" "$work/today.png" null: 2>&1)" == 0 ]] ||
            differ+=("Cal$((i + 1))")
        today_whole "$shot" "$at" || cut+=("Cal$((i + 1))")
    done
    if ((${#cut[@]} > 0)); then
        check_failed "$name: the today line reaches its band's edge (cut) in ${cut[*]}"
    elif ((${#differ[@]} > 0)); then
        check_failed "$name: the today line is not drawn as in the plain run in ${differ[*]}"
    else
        pass "$name: every today line whole and as in the plain run"
    fi
}
check_run plain

# --- every style installed ---------------------------------------------------------------------
# Qt lists the styles it has when asked for one it does not have.
QT_QPA_PLATFORM=offscreen QT_STYLE_OVERRIDE=obrin-no-such-style "$obrin" >/dev/null \
    2>"$work/styles.err" &
lister=$!
for _ in $(seq 100); do
    grep -q 'Available styles' "$work/styles.err" && break
    sleep 0.1
done
stop "$lister"
styles=$(sed -n 's/^[[:space:]]*Available styles: //p' "$work/styles.err" | tr -d ' ' | tr ',' ' ')
[[ -n "$styles" ]] || fail "Qt did not list its styles in 10 s"
echo "styles installed: $styles"
for wanted in Fusion Windows Adwaita Adwaita-Dark Adwaita-HighContrast Adwaita-HighContrastInverse \
    qt6ct-style; do
    [[ " $styles " == *" $wanted "* ]] ||
        check_failed "no style $wanted among those installed ($styles): adwaita-qt6 and qt6ct are needed"
done
for style in $styles; do
    run "style-$style" none QT_STYLE_OVERRIDE="$style"
    if grep -q 'invalid style override' "$out/style-$style.err"; then
        check_failed "style $style: Qt did not take it"
    fi
    check_run "style-$style"
done

# --- every platform theme ----------------------------------------------------------------------
# Runs the theme named $2 as configuration $3, checks Qt made it, then checks the run.
theme_run() {
    local name=$1 theme=$2 config=$3
    shift 3
    run "$name" "$config" "$@"
    [[ "$theme_log" == *"\"$theme\""* ]] ||
        check_failed "$name: Qt did not make the platform theme $theme (${theme_log:-none})"
    check_run "$name"
}
# GNOME's as Qt picks it by itself (GTK's accessibility bridge puts the process on the bus a
# second time, with no window: the probe reads the one with the window).
theme_run gtk3 gtk3 gtk XDG_CURRENT_DESKTOP=GNOME
theme_run qt6ct qt6ct none QT_QPA_PLATFORMTHEME=qt6ct
theme_run qt6ct-large-font qt6ct qt6ct-large QT_QPA_PLATFORMTHEME=qt6ct
theme_run qt6ct-small-font qt6ct qt6ct-small QT_QPA_PLATFORMTHEME=qt6ct
theme_run xdgdesktopportal xdgdesktopportal none QT_QPA_PLATFORMTHEME=xdgdesktopportal
theme_run kde kde kde XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5

end_checks
