#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser version's tests: builds build/web/zorvane.html, runs the unit tests of the TypeScript,
# then the end-to-end tests in Debian's Chromium, which compare the page's runs with the normal
# build's (its web_native_dump). Expects the normal build in build/ (scripts/setup.sh makes it).
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$project_dir/build"

bash "$project_dir/web/build.sh" "$build_dir/web" >/dev/null
cmake --build "$build_dir" --target web_native_dump >/dev/null
"$build_dir/tests/web_native_dump" "$project_dir/data/samples.ini" >"$build_dir/web/native_dump.txt"

cd "$project_dir/web"
npx tsc --noEmit -p .
npx vitest run
ZRV_PAGE="$build_dir/web/zorvane.html" ZRV_NATIVE_DUMP="$build_dir/web/native_dump.txt" \
    node --test --test-concurrency=2 tests/e2e/*.test.mjs
