# Sourced by the Wayland session tests (sway, GNOME, Plasma) inside their session, beside the
# harness: a sound server that counts bells, and the window's state as the accessibility bus
# shows it. The session's own script sets $dir (its folder), $probe (atspi_probe) and $app (the
# program's process).

# PulseAudio with one null sink, logging every stream it creates with its properties; its
# process in $pulse. No client starts a server of its own, so that once this one is stopped
# there is none.
start_bell_counter() {
    printf 'autospawn = no\n' >"$dir/pulse-client.conf"
    export PULSE_CLIENTCONFIG=$dir/pulse-client.conf
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        --log-target=file:"$dir/pulse.log" --log-level=info \
        -L module-native-protocol-unix -L "module-null-sink sink_name=null" \
        >/dev/null 2>&1 &
    pulse=$!
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || fail "PulseAudio did not start"
}
# The bell streams the server has made so far.
bells() { grep -c 'sink-input.c: *event.id = "bell"$' "$dir/pulse.log" || true; }

tree() { "$probe" "$app" tree 2>/dev/null; }
# The year box: the one editable text of the main window.
year_box() { tree | awk -F'\t' '$1 == 2 && $2 == "text" { print $5; exit }'; }
# The twelve calendars' descriptions (their selected day), in month order.
calendar_days() { tree | awk -F'\t' '$1 == 3 && $4 ~ /^[A-Za-z]+day, / { print $4 }'; }
months=(January February March April May June July August September October November December)

# Waits until the year box holds $1 and the twelve calendars show the 1st of their months of
# the year $2 (default: $1). The bound only stops a stall; ctest's time-out is the last.
expect_year() {
    local text=$1 year=${2:-$1} label=$3 got days want m
    want=$(for m in "${months[@]}"; do printf '%s\n' "1 $m $year"; done)
    for _ in $(seq 100); do
        got=$(year_box)
        days=$(calendar_days | sed 's/^[A-Za-z]*day, //')
        [[ "$got" == "$text" && "$days" == "$want" ]] && return 0
        sleep 0.2
    done
    fail "$label: the year box holds '$got' and the calendars show: $(echo $days)"
}
# Waits until the server has made $1 bell streams in all, and fails on any more.
expect_bells() {
    local n
    for _ in $(seq 100); do
        n=$(bells)
        ((n > $1)) && fail "$2: $n bells, expected $1"
        ((n == $1)) && return 0
        sleep 0.2
    done
    fail "$2: $n bells, expected $1"
}
