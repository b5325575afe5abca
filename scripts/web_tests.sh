#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser version's tests: builds build/web/zorvane.html, runs the unit tests of the TypeScript,
# then the end-to-end tests in Debian's Chromium, which compare the page's runs with the normal
# build's (its web_native_dump) and its habitat with the desktop window's (web_desktop_placements). Expects the normal build in build/ (scripts/setup.sh makes it).
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$project_dir/build"

bash "$project_dir/web/build.sh" "$build_dir/web" >/dev/null
cmake --build "$build_dir" --target web_native_dump web_desktop_placements web_pictures_dump web_fit_dump \
    web_compute_dump >/dev/null
"$build_dir/tests/web_native_dump" "$project_dir/data/samples.ini" >"$build_dir/web/native_dump.txt"
QT_QPA_PLATFORM=offscreen "$build_dir/tests/web_desktop_placements" "$project_dir/data/samples.ini" 3 \
    >"$build_dir/web/desktop_placements.txt" 2>/dev/null
# The desktop's fit of the pelts, which the page's fit is compared with.
"$build_dir/tests/web_fit_dump" "$project_dir/data/hare_lynx.csv" >"$build_dir/web/fit_dump.txt"

cd "$project_dir/web"
npx tsc --noEmit -p .
npx vitest run
ZRV_PAGE="$build_dir/web/zorvane.html" ZRV_NATIVE_DUMP="$build_dir/web/native_dump.txt" \
    ZRV_DESKTOP_PLACEMENTS="$build_dir/web/desktop_placements.txt" ZRV_NATIVE_TOOL="$build_dir/tests/web_native_dump" \
    ZRV_PICTURES_TOOL="$build_dir/tests/web_pictures_dump" \
    ZRV_FIT_DUMP="$build_dir/web/fit_dump.txt" \
    ZRV_COMPUTE_TOOL="$build_dir/tests/web_compute_dump" \
    node --test --test-concurrency=2 tests/e2e/*.test.mjs
