#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the program in Arabic from the built program in a private X server,
# as an Arabic desktop starts it: the main window during a run of the start-up sample, the graph of
# that run, and the fit window after a fit of the hare and lynx lesson. The windows are mirrored, so
# every click lands at the mirror of its place in the English pictures (scripts/screenshots.sh).
# Needs Xvfb, xdotool and ImageMagick's import; writes docs/ar/main-window.png, docs/ar/graph.png
# and docs/ar/fit.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/ui/zorvane}
source "$root/scripts/x_session.sh"

trap end_session EXIT
start_xvfb

# The first visible window whose caption holds the text, other than the one given as second argument;
# xdotool's own search by name does not match Arabic captions, so the captions are read one by one.
find_window() {
    local found="" window
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "${2:-none}" || true); do
            if xdotool getwindowname "$window" 2>/dev/null | grep -qF "$1"; then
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

shoot() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "wrote $2 (${WIDTH}x${HEIGHT})"
}

# Clicks at the mirror of a point given in the English window's client coordinates below its menu
# bar: the main window's content is 1494 pixels wide.
click_mirrored() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local menu_height=$((HEIGHT - 750))
    xdotool mousemove $((X + 1494 - $2)) $((Y + menu_height + $3)) click 1
}

fill_mirrored() {
    xdotool windowfocus --sync "$main"
    click_mirrored "$main" $(($2 + 60)) $(($3 + 14))
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
}

mkdir -p "$root/docs/ar"
cd "$root/data"
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=ar_EG.UTF-8 "$program" &
program_pid=$!
main=$(find_window "محاكاة أحيائية")
sleep 1

click_mirrored "$main" $((1408 + 39)) $((664 + 14)) # ابدأ
sleep 4
shoot "$main" "$root/docs/ar/main-window.png"

click_mirrored "$main" $((1280 + 39)) $((712 + 14)) # رسم بياني
graph=$(find_window "محاكاة أحيائية" "$main")
sleep 1
shoot "$graph" "$root/docs/ar/graph.png"

# The hare and lynx lesson: the pelts' inputs (the file's columns, named in English, go to species 1
# and 2 in order), Analysis > "Open observations...", then "Fit to observations..." and Run.
click_mirrored "$main" $((1408 + 39)) $((664 + 14)) # أوقف
xdotool windowfocus --sync "$main"
xdotool key ctrl+n
# Settings > "Do not display warnings": species 3 is left out.
xdotool key alt+Arabic_ain Arabic_hah
sleep 0.3
for field in "30 1364 48" "4 1364 79" "0 1364 110" "0.5 1280 208" "0.02 1280 271" "0.9 1280 335" \
    "0.03 1280 399" "20 1280 664"; do
    # shellcheck disable=SC2086
    fill_mirrored $field
done
xdotool windowfocus --sync "$main"
xdotool key alt+Arabic_teh Arabic_feh
sleep 1
xdotool type --delay 10 "hare_lynx.csv"
xdotool key Return
sleep 2
xdotool windowfocus --sync "$main"
xdotool key alt+Arabic_teh Arabic_teh
fit=$(find_window "التوفيق مع المشاهدات")
xdotool windowfocus --sync "$fit"
sleep 0.5
xdotool key alt+Arabic_sheen
sleep 6
shoot "$fit" "$root/docs/ar/fit.png"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
