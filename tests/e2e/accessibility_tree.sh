#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a screen reader meets it: a virtual X server, a D-Bus session with the
# accessibility bus and its registry, and the program with its accessibility bridge on; then
# accessibility_tree.py reads and works it through that tree. Ends the program through File > Exit.
set -euo pipefail
program=$1
data_dir=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for needed in dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$needed" >/dev/null; then
        echo "FAIL: $needed is missing (scripts/setup.sh installs it)"
        exit 1
    fi
done
if ! /usr/bin/python3 -c "import dbus, gi" 2>/dev/null; then
    echo "FAIL: Python's D-Bus or GObject module is missing (scripts/setup.sh installs python3-dbus and python3-gi)"
    exit 1
fi

source "$here/../../scripts/x_session.sh"
work=$(mktemp -d)
bus_pid=""
launcher_pid=""
finish() {
    end_session
    for pid in "$launcher_pid" "$bus_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT
start_xvfb

# A session bus of this test's own, so that nothing of the machine's desktop answers in its place.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid"
bus_pid=$(cat "$work/pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address")
export DBUS_SESSION_BUS_ADDRESS
# The accessibility bus and its registry live in this session; their sockets in the test's folder.
export XDG_RUNTIME_DIR="$work"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
for _ in $(seq 50); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

cd "$data_dir"
# The bridge is on without a screen reader asking for it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
program_pid=$!
wait_for_main_window 10
sleep 0.5

# Settings > "Simulation time interval ...": a quarter of a second a year, so that the run takes four
# seconds and each announcement stands long enough to be read back.
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=')"
xdotool mousemove $((X + 70)) $((Y + 10)) click 1
sleep 0.4
xdotool key Down Return
sleep 0.5
xdotool key ctrl+a
xdotool type "0.25"
xdotool key Return
sleep 0.3

/usr/bin/python3 "$here/accessibility_tree.py"
exit_through_file_menu "$program_pid"
