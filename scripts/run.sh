#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Zorvane with data/ as its working directory, where it finds
# samples.ini and the help texts.
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$project_dir/scripts/setup.sh"
cd "$project_dir/data"
exec "$project_dir/build/ui/zorvane"
