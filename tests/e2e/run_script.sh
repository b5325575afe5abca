#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's first command, `bash scripts/run.sh`, in a real X server: the set-up finds everything
# in place, the program starts in data/ and ends through File > Exit.
# Usage: run_script.sh SOURCE_DIR
set -euo pipefail
source_dir=$(readlink -f "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

program_pid=""
log=$(mktemp)
trap 'end_session; rm -f "$log"' EXIT
start_xvfb

cd "$source_dir"
bash scripts/run.sh >"$log" 2>&1 &
program_pid=$!
# The set-up checks the packages and the build first, which takes a moment.
wait_for_main_window 120 || { cat "$log"; exit 1; }
echo "ok: the main window appeared"

running=$(readlink -f "/proc/$program_pid/exe")
[ "$running" = "$source_dir/build/ui/zorvane" ] || { echo "FAIL: running $running, not the built program"; exit 1; }
cwd=$(readlink -f "/proc/$program_pid/cwd")
[ "$cwd" = "$source_dir/data" ] || { echo "FAIL: working directory $cwd, not data/"; exit 1; }
echo "ok: the built program runs in data/"

exit_through_file_menu "$program_pid"
program_pid=""
echo "ok: it ended through File > Exit"
