#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version, build/web/zorvane.html, and serves it on this computer only:
# http://127.0.0.1:8000/zorvane.html (Ctrl+C stops the server). The file also opens without a server.
#   scripts/web.sh [PORT]
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$project_dir/scripts/setup.sh"
page=$(bash "$project_dir/web/build.sh" "$build_dir/web" | tail -n 1)
port=${1:-8000}
echo "Zorvane in the browser: $page"
echo "Served at http://127.0.0.1:$port/zorvane.html"
cd "$project_dir/web"
ZRV_OUT_DIR="$build_dir/web" exec npx vite preview --host 127.0.0.1 --port "$port" --strictPort
