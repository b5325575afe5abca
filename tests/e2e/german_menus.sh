#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server with a German locale: the main window has its German
# title, each German menu title's mnemonic opens the menu of that title, and Datei > Beenden (by its
# German mnemonics) ends the program.
set -euo pipefail
program=$1
data_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

program_pid=""
trap end_session EXIT
start_xvfb
cd "$data_dir"
# The language comes from the locale as the desktop sets it; no other setting speaks for it.
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$program" &
program_pid=$!

find_visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
wait_for() { # NAME: waits for a visible window of that name and sets found
    found=""
    for _ in $(seq 100); do
        found=$(find_visible "$1")
        [ -n "$found" ] && return 0
        sleep 0.1
    done
    echo "FAIL: no visible window named \"$1\""
    exit 1
}
wait_gone() { # NAME
    for _ in $(seq 50); do
        [ -z "$(find_visible "$1")" ] && return 0
        sleep 0.1
    done
    echo "FAIL: the window \"$1\" stays open"
    exit 1
}

# xdotool matches the title as the window manager reads it; its ASCII part is the same everywhere.
wait_for "Biologie-Simulation: R.*uber-Beute-Modell mit 3 Arten"
window=$found
echo "ok: the main window has its German title"
[ -z "$(find_visible "Biology simulation")" ] || { echo "FAIL: an English window title is shown"; exit 1; }
sleep 0.5

# Each title of the menu bar in German, opened by the letter its German title marks.
for entry in d:Datei e:Einstellungen a:Analyse h:Hilfe; do
    key=${entry%%:*}
    title=${entry#*:}
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --window "$window" "alt+$key"
    wait_for "$title"
    echo "ok: Alt+${key^^} opens the menu \"$title\""
    xdotool key Escape
    wait_gone "$title"
done

# Datei > Beenden, both by their German letters.
xdotool key --window "$window" alt+d
wait_for "Datei"
xdotool key e
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: the program still runs after Datei > Beenden"
    exit 1
fi
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with exit code $status"; exit 1; }
echo "ok: Datei > Beenden ended the program"
