# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests, the screenshots and the memory benchmark: a virtual X server, the
# program's main window, and File > Exit.

# end_session: stops the program (program_pid) and the X server (xvfb_pid) where they were started,
# and waits until they have ended.
# An empty pid is skipped: "kill 0" would signal the whole process group, the test runner with it.
end_session() {
    local pid
    for pid in "${program_pid:-}" "${xvfb_pid:-}"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            # Gone before the next test may take the same display number.
            wait "$pid" 2>/dev/null || true
        fi
    done
    if [ -n "${session_settings:-}" ]; then
        rm -rf "$session_settings"
    fi
    return 0
}

# start_xvfb [FRAMEBUFFER_DIR]: starts Xvfb on a free display that the server picks itself (or on
# ZRV_TEST_DISPLAY) and exports DISPLAY; with a folder given, Xvfb keeps its screen there as an XWD
# file. The screen is 1600 × 900 unless ZRV_TEST_XVFB_SCREEN gives another WIDTHxHEIGHT. Sets xvfb_pid.
# The program started in the session keeps its settings (the text size) in a folder of the
# session's own: a size chosen at this desk changes no test and no screenshot.
start_xvfb() {
    session_settings=$(mktemp -d)
    export XDG_CONFIG_HOME=$session_settings
    # Without -noreset the server starts over each time its last client leaves, and a client that
    # connects during that (the program, right after the readiness check below) is turned away.
    local options=(-screen 0 "${ZRV_TEST_XVFB_SCREEN:-1600x900}x24" -nolisten tcp -noreset)
    if [ -n "${1:-}" ]; then
        mkdir -p "$1"
        options+=(-fbdir "$1")
    fi
    if [ -n "${ZRV_TEST_DISPLAY:-}" ]; then
        export DISPLAY=":$ZRV_TEST_DISPLAY"
        Xvfb "$DISPLAY" "${options[@]}" >/dev/null 2>&1 &
        xvfb_pid=$!
    else
        # The server writes its display number once it accepts connections.
        local display_file
        display_file=$(mktemp)
        Xvfb -displayfd 3 "${options[@]}" 3>"$display_file" >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -s "$display_file" ] && break
            sleep 0.1
        done
        export DISPLAY=":$(head -n 1 "$display_file")"
        rm -f "$display_file"
    fi
    for _ in $(seq 50); do
        # Our own server must answer: another one on the same display would vanish under the test.
        if kill -0 "$xvfb_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: no X server of this test on $DISPLAY"
    return 1
}

# wait_for_main_window SECONDS: sets window to the main window's id, or fails after SECONDS.
wait_for_main_window() {
    window=""
    for _ in $(seq $(($1 * 10))); do
        window=$(xdotool search --name "Biology simulation: 3-species predator" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    echo "FAIL: the main window did not appear"
    return 1
}

# exit_through_file_menu PID: chooses File > Exit in the main window and waits for PID to end.
exit_through_file_menu() {
    local pid=$1 status=0
    # "File" is the first entry of the menu bar, "Exit" the last item of its menu.
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=')"
    xdotool mousemove $((X + 15)) $((Y + 10)) click 1
    sleep 0.5
    xdotool key Up Return
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program still runs after File > Exit"
        return 1
    fi
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: the program ended with exit code $status"
        return 1
    fi
}
