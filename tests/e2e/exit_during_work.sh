#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server from the data folder and ends it while it computes:
# once with a sweep of 1000 values over 1000 years going (Ctrl+Q), once with the exploration of
# 1000 years arriving (File > Exit). From the key to the process being gone takes under half a
# second, the exit code is 0 and nothing is written to stderr.
set -euo pipefail
program=$1
data_dir=$2

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"
program_pid=""
scratch=$(mktemp -d)
trap 'end_session; rm -rf "$scratch"' EXIT
start_xvfb
# Qt writes a warning to stderr when it has no runtime folder; a session gives it one.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$data_dir"

# The program's worker threads: they carry the program's name, which Qt's own threads (the X event
# queue, D-Bus, the image pool) replace with their own.
workers() {
    local count=0 task name
    for task in /proc/"$program_pid"/task/*; do
        [ "${task##*/}" = "$program_pid" ] && continue
        name=$(cat "$task/comm" 2>/dev/null || true)
        [ "$name" = "$(basename "$program")" ] && count=$((count + 1))
    done
    echo "$count"
}

wait_for_visible() { # caption: waits until a window of that caption is shown
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAIL: the window \"$1\" did not appear"
    exit 1
}

# Starts the program and types the longest period, 1000 years, into the main window.
start_with_long_period() {
    "$program" 2>"$scratch/stderr" &
    program_pid=$!
    wait_for_main_window 10
    main=$window
    sleep 0.5
    xdotool windowfocus --sync "$main"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # Client coordinates lie below the menu bar; the period's edit is at 1280, 664.
    local menu_height=$((HEIGHT - 750))
    xdotool mousemove $((X + 1290)) $((Y + menu_height + 678)) click 1
    xdotool key ctrl+a
    xdotool type --delay 10 1000
    if [ "$(workers)" -ne 0 ]; then
        echo "FAIL: worker threads before anything was started"
        exit 1
    fi
}

# key... : sends the keys, the last of which ends the program, and checks how it ended.
end_with() {
    local what=$1 running
    shift
    running=$(workers)
    if [ "$running" -eq 0 ]; then
        echo "FAIL: $what: nothing was computing any more when the program was told to end"
        exit 1
    fi
    local start end status=0
    start=$(date +%s%N)
    xdotool key "$@"
    for _ in $(seq 2000); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.005
    done
    end=$(date +%s%N)
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "FAIL: $what: the program still runs 10 s after the key"
        exit 1
    fi
    wait "$program_pid" || status=$?
    program_pid=""
    local ms=$(((end - start) / 1000000))
    echo "$what: $running worker threads computing; the program was gone $ms ms after the key, exit code $status"
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $what: exit code $status"
        exit 1
    fi
    if [ -s "$scratch/stderr" ]; then
        echo "FAIL: $what: the program wrote to stderr:"
        cat "$scratch/stderr"
        exit 1
    fi
    if [ "$ms" -ge 500 ]; then
        echo "FAIL: $what: the end took $ms ms, half a second at most"
        exit 1
    fi
}

# A sweep of 1000 values over 1000 years takes more than ten seconds uninterrupted; the program is
# ended a second after Run.
start_with_long_period
xdotool key alt+a s
wait_for_visible "Sweep a parameter"
sleep 0.3
# Alt+V goes to the number of values; Return there presses Run.
xdotool key alt+v ctrl+a
xdotool type --delay 10 1000
xdotool key Return
sleep 1
xdotool windowfocus --sync "$main"
end_with "Ctrl+Q during a sweep" ctrl+q

# The exploration of 1000 years takes more than a second; File > Exit comes within half of it.
start_with_long_period
xdotool key alt+a e
wait_for_visible "Explore with sliders"
eval "$(xdotool getwindowgeometry --shell "$main")"
# "File" is the first entry of the menu bar, "Exit" the last item of its menu.
xdotool mousemove $((X + 15)) $((Y + 10)) click 1
sleep 0.3
xdotool key Up
end_with "File > Exit during an exploration" Return
