#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a real X server from the data folder, then ends it through File > Exit.
set -euo pipefail
program=$1
data_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"

trap end_session EXIT
start_xvfb
cd "$data_dir"
"$program" &
program_pid=$!
wait_for_main_window 10
sleep 0.5
exit_through_file_menu "$program_pid"
echo "program started and ended through File > Exit"
