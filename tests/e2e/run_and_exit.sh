#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server, sets 50 ms per year, runs a 5-year animation to its
# end, starts a second run after File > New, and ends the program through File > Exit.
set -euo pipefail
program=$1
data_dir=$2

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"
trap end_session EXIT
start_xvfb

cd "$data_dir"
"$program" &
program_pid=$!

wait_for_main_window 10
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - 750))
# Clicks a point of the client area, given in the window's design pixels.
click_at() { xdotool mousemove $((X + $1)) $((Y + menu_height + $2)) click 1; sleep 0.2; }
alive() { kill -0 "$program_pid" 2>/dev/null || { echo "program ended during $1"; exit 1; }; }

# Settings > "Simulation time interval ..."
xdotool mousemove $((X + 70)) $((Y + 10)) click 1
sleep 0.4
xdotool key Down Return
sleep 0.5
xdotool key ctrl+a
xdotool type "0.05"
xdotool key Return
sleep 0.3

click_at 1434 62 # edN0, then Tab through the other numbers
first=1
for text in 100 20 5 1 0.05 0.5 0.01 0.1 0.2 0.02 5; do
    [ $first = 1 ] || xdotool key Tab
    first=0
    xdotool key ctrl+a BackSpace
    xdotool type --delay 5 "$text"
done
click_at 1447 678 # Start
sleep 2
alive "the first run"

# File > New, then Start again: the second run replaces the pictures of the first.
xdotool mousemove $((X + 15)) $((Y + 10)) click 1
sleep 0.4
xdotool key Down Return
sleep 0.3
click_at 1447 678
sleep 2
alive "the second run"

exit_through_file_menu "$program_pid"
echo "two runs shown and the program ended through File > Exit"
