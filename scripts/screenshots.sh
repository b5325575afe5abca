#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures from the built program in a private X server: the main window during
# a run of the start-up sample, the graph of that run, its phase plane, and the graph of the sample
# with two kept runs of other g, a sweep of g for that sample, the exploration window of the
# sample with g moved below a·g = b·f, the chance window of the sample, the accuracy of its run at a
# coarse Euler step, and the hare and lynx lesson: the graph with the observed pelts over a first
# guess and the fit window after a fit. Needs Xvfb, xdotool and ImageMagick's import; writes
# docs/main-window.png, docs/graph.png, docs/phase-plane.png, docs/compare.png, docs/sweep.png,
# docs/explore.png, docs/chance.png, docs/accuracy.png, docs/observations.png and docs/fit.png;
# then the main window and the graph in German in docs/de/, and the main window, the graph and the
# fit window in Simplified Chinese in docs/zh/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/ui/zorvane}
source "$root/scripts/x_session.sh"

trap end_session EXIT
start_xvfb

# The first visible window whose caption matches, other than the one given as second argument.
find_window() {
    local found=""
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "${2:-none}" | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || { echo "window \"$1\" did not appear" >&2; exit 1; }
    echo "$found"
}

# Saves the window's area of the screen (there is no window manager, so no frame either).
shoot() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "wrote $2 (${WIDTH}x${HEIGHT})"
}

# Clicks at a point given in the window's client coordinates below its menu bar.
click_client() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local menu_height=$((HEIGHT - 750))
    xdotool mousemove $((X + $2)) $((Y + menu_height + $3)) click "${4:-1}"
}

cd "$root/data"
"$program" &
program_pid=$!
main=$(find_window "Biology simulation: 3-species predator")
sleep 1

click_client "$main" $((1408 + 39)) $((664 + 14)) # Start
sleep 4
shoot "$main" "$root/docs/main-window.png"

click_client "$main" $((1280 + 39)) $((712 + 14)) # Graph
graph=$(find_window "Biology simulation: 3-species predator" "$main")
sleep 1
shoot "$graph" "$root/docs/graph.png"

# Right click on the plot, then the context menu's fourth command, "Phase plane...": counted from
# the top, so that commands added below it change nothing here.
eval "$(xdotool getwindowgeometry --shell "$graph")"
xdotool mousemove $((X + 10 + 570)) $((Y + 96 + 300)) click 3
sleep 0.5
xdotool key Down Down Down Down Return
phase=$(find_window "Phase plane")
sleep 1
shoot "$phase" "$root/docs/phase-plane.png"
# Escape closes it, so it does not cover the graph.
xdotool windowfocus --sync "$phase"
xdotool key Escape
sleep 0.5

# Replaces the text of the edit at (left, top) of the main window's client area, clicked right of
# the graph window's edge, which covers the edit's left end.
fill_client() {
    xdotool windowfocus --sync "$main"
    click_client "$main" $(($2 + 60)) $(($3 + 14))
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
}

# Keeps the graph's run through its shortcut, Ctrl+K.
keep_run() {
    xdotool windowfocus --sync "$graph"
    xdotool key ctrl+k
    sleep 0.5
}

# Sample 7 as run 1, g = 0.018 as run 2, then g = 0.016 shown over both.
keep_run
for g in 0.018 0.016; do
    fill_client "$g" 1280 591
    click_client "$main" $((1280 + 39)) $((712 + 14)) # Graph
    sleep 1
    [ "$g" = 0.016 ] || keep_run
done
shoot "$graph" "$root/docs/compare.png"

# Analysis > "Sweep a parameter..." (Alt+A, S); g is the input it offers first. From, To and the
# number of values follow the input in the Tab order; Return in the last one presses Run.
xdotool windowfocus --sync "$main"
xdotool key alt+a
sleep 0.3
xdotool key s
sweep=$(find_window "Sweep a parameter")
xdotool windowfocus --sync "$sweep"
sleep 0.5
for value in 0.005 0.05 101; do
    xdotool key Tab ctrl+a
    xdotool type --delay 10 "$value"
done
xdotool key Return
sleep 2
# "Logarithmic populations" (Alt+G): the runs span many decades.
xdotool key alt+g
sleep 1
shoot "$sweep" "$root/docs/sweep.png"

# Sample 7's g again, then Analysis > "Explore with sliders..." and g five steps to the left
# (0.0159, below b·f / a = 0.02): the falcons die out.
fill_client 0.02 1280 591
xdotool windowfocus --sync "$main"
xdotool key alt+a e
explore=$(find_window "Explore with sliders")
sleep 1
xdotool windowfocus --sync "$explore"
xdotool key alt+g Left Left Left Left Left
sleep 2
shoot "$explore" "$root/docs/explore.png"

# Sample 7 again (g = 0.02), then Analysis > "Chance..." (Alt+A, C): 200 chance runs of seed 1,
# started by Return in the first field.
xdotool windowfocus --sync "$main"
xdotool key alt+a c
chance=$(find_window "^Chance$")
sleep 1
xdotool windowfocus --sync "$chance"
xdotool key alt+u Return
sleep 3
shoot "$chance" "$root/docs/chance.png"
# Analysis > "Accuracy of the run..." (Alt+A, A) on sample 7, then Euler's step 10,000 times
# coarser (Alt+S to the step's list, End for its last entry): at 24 steps a year the orbit spirals
# outwards, away from the accurate solution.
xdotool windowfocus --sync "$main"
xdotool key alt+a a
accuracy=$(find_window "Accuracy of the run")
sleep 1
xdotool windowfocus --sync "$accuracy"
xdotool key alt+s End
sleep 2
shoot "$accuracy" "$root/docs/accuracy.png"
# The hare and lynx lesson: the sweep, exploration, chance and accuracy windows closed, warnings off
# (Settings, Alt+S W: the reduced model would warn at every Graph), the two species of the pelts with
# a first guess and the third left out, then Analysis > "Open observations..." (Alt+A, O) on the data
# folder's file, which draws the counts over a Graph. The populations' edits are clicked nearer their
# left end than the others: they are narrower.
# Without a window manager a window focused is not raised: each of those windows would stay over the
# main window's inputs and take the clicks meant for them, so each is closed by its Escape key.
close_window() {
    xdotool windowfocus --sync "$1"
    xdotool key Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "window \"$2\" stayed open" >&2
    exit 1
}
close_window "$accuracy" "Accuracy of the run"
close_window "$chance" "^Chance$"
close_window "$explore" "Explore with sliders"
close_window "$sweep" "Sweep a parameter"
# The comparison of the runs before is cleared (Ctrl+Shift+K): the lesson has no kept runs.
xdotool windowfocus --sync "$graph"
xdotool key ctrl+shift+k
xdotool windowfocus --sync "$main"
xdotool key alt+s w
sleep 0.3
for field in "Hare 1280 48" "Lynx 1280 79" "30 1364 48" "4 1364 79" "0 1364 110" "0.5 1280 208" \
    "0.02 1280 271" "0.9 1280 335" "0.03 1280 399" "20 1280 664"; do
    # shellcheck disable=SC2086
    fill_client $field
done
xdotool windowfocus --sync "$main"
xdotool key alt+a o
sleep 1
xdotool type --delay 10 "hare_lynx.csv"
xdotool key Return
sleep 2
shoot "$graph" "$root/docs/observations.png"

# Analysis > "Fit to observations..." (Alt+A, F) and Run (Alt+R).
xdotool windowfocus --sync "$main"
xdotool key alt+a f
fit=$(find_window "Fit to observations")
xdotool windowfocus --sync "$fit"
sleep 0.5
xdotool key alt+r
sleep 6
shoot "$fit" "$root/docs/fit.png"

# The main window during the same run and its graph once more, in German, as a German desktop
# starts the program: docs/de/main-window.png and docs/de/graph.png.
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
mkdir -p "$root/docs/de"
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$program" &
program_pid=$!
main=$(find_window "Biologie-Simulation")
sleep 1
click_client "$main" $((1408 + 39)) $((664 + 14)) # Start
sleep 4
shoot "$main" "$root/docs/de/main-window.png"
click_client "$main" $((1280 + 39)) $((712 + 14)) # Grafik
graph=$(find_window "Biologie-Simulation" "$main")
sleep 1
shoot "$graph" "$root/docs/de/graph.png"

# The main window during the same run, its graph, and the fit window of the hare and lynx lesson in
# Simplified Chinese, as a Chinese desktop starts the program: docs/zh/main-window.png,
# docs/zh/graph.png and docs/zh/fit.png. The program is started anew for the lesson, so that its
# inputs start from the start-up sample; the menus' letters are the English ones there too.
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
mkdir -p "$root/docs/zh"
# xdotool's --name does not match titles in Chinese characters: the program's visible windows are
# listed by its process and their titles compared instead, other than the one given as second
# argument.
find_chinese_window() {
    local found="" window
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
            [ "$window" != "${2:-none}" ] || continue
            if xdotool getwindowname "$window" 2>/dev/null | grep -q "$1"; then
                found=$window
                break
            fi
        done
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || { echo "window \"$1\" did not appear" >&2; exit 1; }
    echo "$found"
}
start_in_chinese() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=zh_CN.UTF-8 "$program" &
    program_pid=$!
    main=$(find_chinese_window "生物模拟")
    sleep 1
}
start_in_chinese
click_client "$main" $((1408 + 39)) $((664 + 14)) # 开始
sleep 4
shoot "$main" "$root/docs/zh/main-window.png"
click_client "$main" $((1280 + 39)) $((712 + 14)) # 图表
graph=$(find_chinese_window "生物模拟" "$main")
sleep 1
shoot "$graph" "$root/docs/zh/graph.png"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
start_in_chinese
# Without a graph window open, the edits are clicked where they are; warnings off (Alt+S W).
xdotool windowfocus --sync "$main"
xdotool key alt+s w
sleep 0.3
for field in "Hare 1280 48" "Lynx 1280 79" "30 1364 48" "4 1364 79" "0 1364 110" "0.5 1280 208" \
    "0.02 1280 271" "0.9 1280 335" "0.03 1280 399" "20 1280 664"; do
    # shellcheck disable=SC2086
    fill_client $field
done
xdotool windowfocus --sync "$main"
xdotool key alt+a o
sleep 1
xdotool type --delay 10 "hare_lynx.csv"
xdotool key Return
sleep 2
graph=$(find_chinese_window "生物模拟" "$main")
xdotool windowfocus --sync "$main"
xdotool key alt+a f
fit=$(find_chinese_window "拟合观测数据")
xdotool windowfocus --sync "$fit"
sleep 0.5
xdotool key alt+r
sleep 6
shoot "$fit" "$root/docs/zh/fit.png"
