#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server with the text size kept in the user's settings: the main
# window takes its design size times that size, times the user's own QT_SCALE_FACTOR where one is
# set, in the X server's pixels; with no setting it keeps its design size. Each start ends through
# File > Exit.
set -euo pipefail
program=$1
data_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

settings=$(mktemp -d)
program_pid=""
trap 'end_session; rm -rf "$settings"' EXIT
# Room for the main window at twice its size, so that no fitting to the screen comes in between.
ZRV_TEST_XVFB_SCREEN=3200x1800 start_xvfb
cd "$data_dir"

# The main window's size in the X server's pixels, with the text size TEXT_SIZE kept (none when
# empty) and the user's QT_SCALE_FACTOR USER_SCALE (none when empty).
started_width() {
    local text_size=$1 user_scale=$2
    rm -rf "$settings/Zorvane"
    if [ -n "$text_size" ]; then
        mkdir -p "$settings/Zorvane"
        printf '[Accessibility]\nTextSize=%s\n' "$text_size" >"$settings/Zorvane/zorvane.ini"
    fi
    if [ -n "$user_scale" ]; then
        XDG_CONFIG_HOME=$settings QT_SCALE_FACTOR=$user_scale "$program" &
    else
        env -u QT_SCALE_FACTOR XDG_CONFIG_HOME="$settings" "$program" &
    fi
    program_pid=$!
    wait_for_main_window 10 >&2
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    echo "$WIDTH"
    exit_through_file_menu "$program_pid" >&2
    program_pid=""
}

failed=0
# The main window is 1494 design pixels wide.
for case in ":1494" "100:1494" "150:2241" "200:2988" "200 %:1494" "125:1.6:2988" ":1.5:2241"; do
    IFS=: read -r text_size scale_or_width width <<<"$case"
    user_scale=""
    if [ -n "$width" ]; then
        user_scale=$scale_or_width
    else
        width=$scale_or_width
    fi
    got=$(started_width "$text_size" "$user_scale")
    if [ "$got" = "$width" ]; then
        echo "ok: text size '${text_size}', QT_SCALE_FACTOR '${user_scale}': the main window is $got pixels wide"
    else
        echo "FAIL: text size '${text_size}', QT_SCALE_FACTOR '${user_scale}': the main window is $got pixels wide, not $width"
        failed=1
    fi
done
exit $failed
