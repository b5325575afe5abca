#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server from the data folder, types a run into the inputs,
# presses Graph, checks that the graph window appears where it is laid out, closes it with its Close
# button, and ends the program through File > Exit.
set -euo pipefail
program=$1
data_dir=$2

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"
program_pid=""
trap end_session EXIT
start_xvfb

cd "$data_dir"
"$program" &
program_pid=$!

caption="Biology simulation: 3-species predator"
visible_windows() { xdotool search --onlyvisible --name "$caption" 2>/dev/null || true; }
wait_for_count() { # count: waits until that many windows of the caption are visible
    for _ in $(seq 100); do
        [ "$(visible_windows | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    echo "expected $1 visible window(s), found $(visible_windows | wc -l)"
    exit 1
}
wait_for_count 1
main=$(visible_windows | head -n 1)
sleep 0.5

# Client coordinates of the main window lie below its menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - 750))
fill() { # left top text: clicks into the edit at (left, top), replaces its text
    xdotool mousemove $((X + $1 + 10)) $((Y + menu_height + $2 + 14)) click 1
    xdotool key ctrl+a
    xdotool type --delay 10 "$3"
}
fill 1280 48 mouse
fill 1404 48 80
fill 1280 79 snake
fill 1404 79 10
fill 1280 110 falcon
fill 1404 110 30
fill 1280 208 1
fill 1280 271 0.05
fill 1280 335 0.5
fill 1280 399 0.01
fill 1280 464 0.01
fill 1280 527 0.4
fill 1280 591 0.02
fill 1280 664 25
xdotool mousemove $((X + 1280 + 39)) $((Y + menu_height + 712 + 14)) click 1

wait_for_count 2
graph=$(visible_windows | grep -v "^$main\$")
eval "$(xdotool getwindowgeometry --shell "$graph")"
if [ "$X,$Y,$WIDTH,$HEIGHT" != "131,20,1162,752" ]; then
    echo "graph window at $X,$Y ${WIDTH}x$HEIGHT"
    exit 1
fi
xdotool mousemove $((X + 1056 + 47)) $((Y + 712 + 15)) click 1
wait_for_count 1

window=$main
exit_through_file_menu "$program_pid"
program_pid=""
echo "graph window shown by Graph at its place and hidden by Close"
