#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory of the real program through a 1000-year run with the largest picture counts
# (753 pictures), shown to its end at 1 ms per year, in a virtual X server.
# Run: bash bench/peak_memory.sh build/ui/zorvane   (needs Xvfb, xdotool and GNU time)
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_session.sh"
work_dir=$(mktemp -d)
trap 'end_session; rm -rf "$work_dir"' EXIT
start_xvfb

cd "$work_dir"
/usr/bin/time -v -o "$work_dir/time.txt" "$program" 2>/dev/null &
program_pid=$!
wait_for_main_window 10
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - 750))
# A point of the client area, given in the window's design pixels.
at() { xdotool mousemove $((X + $1)) $((Y + menu_height + $2)); }

# Settings > "Simulation time interval ...": 1 ms per simulated year.
xdotool mousemove $((X + 70)) $((Y + 10)) click 1
sleep 0.4
xdotool key Down Return
sleep 0.5
xdotool key ctrl+a
xdotool type "0.001"
xdotool key Return
sleep 0.3

# All three species decline at first, so the maxima are 300, 300 and 150.6 at least and the counts
# are scaled to 753; species 1 then grows for the rest of the period.
at 1434 62
xdotool click 1
first=1
for text in 300 300 150.6 0.01 0.01 0.5 0.0001 0.001 1 0.001 1000; do
    [ $first = 1 ] || xdotool key Tab
    first=0
    xdotool key ctrl+a BackSpace
    xdotool type --delay 5 "$text"
done
at 1447 678
xdotool click 1

# About 1.5 s of computing and 1001 ticks of a few milliseconds: 15 s see the run to its end.
sleep 15

exit_through_file_menu "$program_pid"
program_pid=""
grep -E "Maximum resident set size|Elapsed" "$work_dir/time.txt"
