#!/usr/bin/env bash
# Starts the built program in a real X server from the data folder, then ends it through File > Exit.
set -euo pipefail
program=$1
data_dir=$2

display_number=$((90 + RANDOM % 400))
export DISPLAY=":$display_number"
Xvfb "$DISPLAY" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

cd "$data_dir"
"$program" &
program_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name "Biology simulation: 3-species predator" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "main window did not appear"; kill "$program_pid"; exit 1; }
sleep 0.5

# The menu bar starts at the window's top left; "File" is its first entry.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 15)) $((Y + 10)) click 1
sleep 0.5
# "Exit" is the third item of the File menu.
xdotool key Up Return

for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "program still running after File > Exit"
    kill "$program_pid"
    exit 1
fi
wait "$program_pid"
echo "program started and ended through File > Exit"
