# Sourced by the Wayland session tests (sway, GNOME, Plasma) inside their session, beside the
# harness: a sound server that counts bells, and the window's state as the accessibility bus
# shows it. The session's own script sets $dir (its folder), $probe (atspi_probe) and $app (the
# program's process).
#
# The window is read with tests/support/probe.sh's tree, which has a time limit.

# The longest a state the test waits for may take to come.
wait_limit=30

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
    pulse_answers() { within 10 "PulseAudio's answer to pactl info" pactl info >/dev/null 2>&1; }
    poll 20 pulse_answers || fail "PulseAudio did not start within 20 s"
}
# The bell streams the server has made so far.
bells() { grep -c 'sink-input.c: *event.id = "bell"$' "$dir/pulse.log" || true; }

# The year box: the one editable text of the main window.
year_box() { tree | awk -F'\t' '$1 == 2 && $2 == "text" { print $5; exit }'; }
# The twelve calendars' descriptions (their selected day), in month order.
calendar_days() { tree | awk -F'\t' '$1 == 3 && $4 ~ /^[A-Za-z]+day, / { print $4 }'; }
months=(January February March April May June July August September October November December)

# Waits until the year box holds $1 and the twelve calendars show the 1st of their months of
# the year $2 (default: $1), for at most $wait_limit seconds.
expect_year() {
    local text=$1 year=${2:-$1} label=$3 got= days= want m
    want=$(for m in "${months[@]}"; do printf '%s\n' "1 $m $year"; done)
    shows_year() {
        got=$(year_box)
        days=$(calendar_days | sed 's/^[A-Za-z]*day, //')
        [[ "$got" == "$text" && "$days" == "$want" ]]
    }
    poll "$wait_limit" shows_year ||
        fail "$label: after $wait_limit s the year box holds '$got' and the calendars show: $(echo $days)"
}

# Holds the key "$1" down for $2 seconds with the command given after it, which presses, waits
# and lets go by itself, and reads the year box while the key is still down: it must still hold
# $3 (a held key steps nothing while held). The reading starts $4 seconds into the hold (past
# the session's repeat delay, so that the key has repeated) and must end at least half a second
# before the key is let go: one that ends later (a slow reading on a loaded machine) may have
# seen the release, and fails rather than pass for a reading of the held key.
expect_unchanged_while_held() {
    local key=$1 hold=$2 want=$3 after=$4 holder got started ended
    shift 4
    started=$(now_ms)
    "$@" &
    holder=$!
    sleep "$after"
    got=$(year_box)
    ended=$(now_ms)
    ((ended - started < ${hold%.*} * 1000 - 500)) && kill -0 "$holder" 2>/dev/null ||
        fail "$key held for $hold s: reading the year box took until $((ended - started)) ms into the hold, too near its end to be sure the key was still down"
    [[ "$got" == "$want" ]] ||
        fail "$key held for $hold s: while it was still down the year box holds '$got', expected '$want'"
    holder_done() { ! kill -0 "$holder" 2>/dev/null; }
    poll $((${hold%.*} + 20)) holder_done ||
        fail "gave up waiting for the key sender that held $key: still running 20 s after the hold"
    local status=0
    wait "$holder" || status=$?
    ((status == 0)) || fail "the key sender that held $key ended with $status"
}

# Waits until the server has made $1 bell streams in all and no more come for $settle seconds;
# fails on any more, early or late ($settle: milliseconds).
expect_bells() {
    local want=$1 label=$2 n= since= now settle=2000
    local end=$((SECONDS + wait_limit))
    while :; do
        n=$(bells)
        ((n > want)) && fail "$label: $n bells, expected $want"
        now=$(now_ms)
        if ((n == want)); then
            since=${since:-$now}
            ((now - since >= settle)) && return 0
        else
            since=
        fi
        ((SECONDS < end)) || fail "$label: after $wait_limit s $n bells, expected $want"
        sleep 0.2
    done
}

# From 2004: "+" steps to 2005 and "-" back, each pressed as the session's script presses a
# button (its press).
expect_plus_and_minus() {
    press "+"
    expect_year 2005 2005 "after +"
    press "-"
    expect_year 2004 2004 "after -"
    echo "+ and - step the year"
}
