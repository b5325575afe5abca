#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the graph window of each of the ten shipped samples from the built program in a private X
# server, to compare the pictures of two builds byte for byte: each sample is opened at start as a
# one-sample lesson, warnings are switched off (the reduced samples would warn), Graph is pressed and
# the graph window's area of the screen saved as OUT_DIR/sample-N.png. Needs Xvfb, xdotool and
# ImageMagick's import.
# Usage: sample_graphs.sh OUT_DIR [PROGRAM]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
program=$(readlink -f "${2:-$root/build/ui/zorvane}")
source "$root/scripts/x_session.sh"

lessons=$(mktemp -d)
trap 'end_session; rm -rf "$lessons"' EXIT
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

cd "$root/data"
for n in $(seq 10); do
    # Sample n's section, renamed the first of a lesson of one.
    awk -v want="[Sample$n]" '/^\[/ { keep = ($0 == want) } keep' samples.ini |
        sed "1s/.*/[Sample1]/" >"$lessons/sample-$n.zorvane"
    "$program" "$lessons/sample-$n.zorvane" &
    program_pid=$!
    main=$(find_window "Biology simulation: 3-species predator")
    sleep 1
    xdotool windowfocus --sync "$main"
    xdotool key alt+s w
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # Graph, at its place in the client area below the menu bar.
    xdotool mousemove $((X + 1280 + 39)) $((Y + HEIGHT - 750 + 712 + 14)) click 1
    graph=$(find_window "Biology simulation: 3-species predator" "$main")
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$graph")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/sample-$n.png"
    echo "wrote $out/sample-$n.png (${WIDTH}x${HEIGHT})"
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
done
