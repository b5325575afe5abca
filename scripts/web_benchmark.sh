#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser version's benchmark: the page in Debian's Chromium beside the normal build, printed
# side by side (never asserted). Builds what it needs first.
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$project_dir/scripts/setup.sh"
bash "$project_dir/web/build.sh" "$build_dir/web" >/dev/null
"$build_dir/tests/web_native_dump" --time "$project_dir/data/samples.ini" >"$build_dir/web/native_times.txt"
cd "$project_dir/web"
ZRV_PAGE="$build_dir/web/zorvane.html" node bench/page_bench.mjs "$build_dir/web/native_times.txt"
# The pictures of a run: the model's readings in the page beside the desktop build's.
cmake --build "$build_dir" --target web_pictures_dump >/dev/null
"$build_dir/tests/web_pictures_dump" --time "$project_dir/data/samples.ini" >"$build_dir/web/pictures_times.txt"
ZRV_PAGE="$build_dir/web/zorvane.html" node bench/pictures_bench.mjs "$build_dir/web/pictures_times.txt"
# The fit of the pelts.
cmake --build "$build_dir" --target web_fit_dump >/dev/null
"$build_dir/tests/web_fit_dump" --time "$project_dir/data/hare_lynx.csv" >"$build_dir/web/fit_times.txt"
ZRV_PAGE="$build_dir/web/zorvane.html" node bench/fit_bench.mjs "$build_dir/web/fit_times.txt"
# The analyses on the pool of workers beside the desktop engine, on one thread and on all.
cmake --build "$build_dir" --target web_compute_dump >/dev/null
"$build_dir/tests/web_compute_dump" --time "$project_dir/data/samples.ini" 1 >"$build_dir/web/compute_one.txt"
"$build_dir/tests/web_compute_dump" --time "$project_dir/data/samples.ini" 0 >"$build_dir/web/compute_all.txt"
ZRV_PAGE="$build_dir/web/zorvane.html" node bench/compute_bench.mjs "$build_dir/web/compute_one.txt" \
    "$build_dir/web/compute_all.txt"
