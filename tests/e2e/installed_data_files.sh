#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program started from a folder without data files, as a user types `zorvane` in a
# terminal: it finds the samples in its installed data folder and shows sample 7, the same names and
# rates as the program started in the data folder itself. A copy of the program outside any
# installation, started in the same empty folder, shows empty fields instead.
# Usage: installed_data_files.sh BUILD_DIR DATA_DIR
set -euo pipefail
build_dir=$1
data_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

work=$(mktemp -d)
trap 'end_session; rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
mkdir "$work/elsewhere" "$work/no-data" "$work/loose"
cp "$work/prefix/bin/zorvane" "$work/loose/zorvane"
# Only the prefix's own folder may count, whatever the machine has installed.
export XDG_DATA_HOME="$work/no-data" XDG_DATA_DIRS="$work/no-data"
start_xvfb "$work/screen"

# input_column PROGRAM FOLDER PICTURE: starts PROGRAM in FOLDER and keeps the names and the rates
# (not the focused field with its blinking cursor) as a picture.
input_column() {
    (cd "$2" && exec "$1") &
    program_pid=$!
    wait_for_main_window 10
    sleep 1
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local menu_height=$((HEIGHT - 750))
    convert "xwd:$work/screen/Xvfb_screen0" -crop "115x580+$((X + 1280))+$((Y + menu_height + 40))" +repage "$3"
    exit_through_file_menu "$program_pid"
    program_pid=""
}

input_column "$work/prefix/bin/zorvane" "$data_dir" "$work/in-data-folder.png"
input_column "$work/prefix/bin/zorvane" "$work/elsewhere" "$work/installed.png"
input_column "$work/loose/zorvane" "$work/elsewhere" "$work/loose.png"

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
same=$(differing "$work/in-data-folder.png" "$work/installed.png")
[ "$same" = 0 ] || { echo "FAIL: started elsewhere, the installed program shows other inputs ($same pixels differ)"; exit 1; }
echo "ok: started elsewhere, the installed program shows sample 7 as in its data folder"
loose=$(differing "$work/in-data-folder.png" "$work/loose.png")
[ "$loose" != 0 ] || { echo "FAIL: a program outside any installation found sample 7 anyway"; exit 1; }
echo "ok: a program outside any installation finds no samples ($loose pixels differ)"
