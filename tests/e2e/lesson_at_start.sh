#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server from the data folder with a lesson file as its argument, as
# a double click in a file manager does, and reads the inputs back through the clipboard: they hold the
# lesson's sample. A file that cannot be used is reported in a box, and the program starts with sample 7.
# Usage: lesson_at_start.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

command -v xclip >/dev/null || { echo "FAIL: xclip is not installed (scripts/setup.sh installs it)"; exit 1; }
program_pid=""
lessons=$(mktemp -d)
trap 'end_session; rm -rf "$lessons"' EXIT
start_xvfb

# A folder name with a blank, as teachers' folders have.
mkdir "$lessons/class 7b"
lesson="$lessons/class 7b/voles.zorvane"
cat >"$lesson" <<'LESSON'
[Sample1]
Caption=Voles and kestrels
Comment=Watch the kestrels.
Species1=vole
Species2=adder
Species3=kestrel
n0=80
p0=25
q0=6
a=0.9
b=0.04
c=0.6
d=0.012
e=0.08
f=0.3
g=0.015
time=40
LESSON
printf 'Year,Voles\n0,80\n' >"$lessons/counts.zorvane"
# Two samples: the chooser opens at start with them, the first one marked.
{
    printf '[Sample1]\nCaption=Few voles\nSpecies1=vole\nn0=12\np0=0\nq0=0\na=0\nb=0\nc=0\nd=0\ne=0\nf=0\ng=0\ntime=9\n'
    printf '[Sample2]\nCaption=Many voles\nSpecies1=vole\nn0=900\np0=0\nq0=0\na=0\nb=0\nc=0\nd=0\ne=0\nf=0\ng=0\ntime=9\n'
} >"$lessons/two.zorvane"

failures=0
# field LEFT TOP: the text of the main window's edit at those client coordinates, through the clipboard.
field() {
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|HEIGHT)=')"
    local menu_height=$((HEIGHT - 750))
    xdotool mousemove $((X + $1 + 10)) $((Y + menu_height + $2 + 14)) click 1
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}
expect_fields() { # expect_fields WHAT NAME1 N0 TIME
    local name n0 years
    name=$(field 1280 48)
    n0=$(field 1404 48)
    years=$(field 1280 664)
    if [ "$name,$n0,$years" = "$2,$3,$4" ]; then
        echo "ok: $1 ($name, $n0, $years)"
    else
        echo "FAIL: $1: the inputs show $name, $n0, $years instead of $2, $3, $4"
        failures=$((failures + 1))
    fi
}

cd "$data_dir"
"$program" "$lesson" &
program_pid=$!
wait_for_main_window 10
sleep 1
expect_fields "zorvane FILE opens the lesson's sample" vole 80 40
exit_through_file_menu "$program_pid"
program_pid=""

"$program" "$lessons/counts.zorvane" &
program_pid=$!
wait_for_main_window 10
box=""
for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name "Lesson not opened" 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
if [ -n "$box" ]; then
    echo "ok: a file that is not a lesson is reported"
    # Without a window manager the modal box has the keyboard focus from the start.
    xdotool key Return
    sleep 0.5
else
    echo "FAIL: no \"Lesson not opened\" box for a file that is not a lesson"
    failures=$((failures + 1))
fi
expect_fields "and the program starts with sample 7" mouse 150 50
exit_through_file_menu "$program_pid"
program_pid=""

"$program" "$lessons/two.zorvane" &
program_pid=$!
wait_for_main_window 10
chooser=""
for _ in $(seq 50); do
    chooser=$(xdotool search --onlyvisible --name "3-species predator-prey samples" 2>/dev/null | head -n 1 || true)
    [ -n "$chooser" ] && break
    sleep 0.1
done
if [ -n "$chooser" ]; then
    echo "ok: a lesson of two samples opens the sample chooser at start"
    # Select has the focus when the chooser opens; Space presses it.
    xdotool key space
    sleep 0.5
else
    echo "FAIL: no sample chooser for a lesson of two samples"
    failures=$((failures + 1))
fi
expect_fields "and Select loads its first sample" vole 12 9
exit_through_file_menu "$program_pid"
program_pid=""

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "a lesson file named at start opens its sample"
