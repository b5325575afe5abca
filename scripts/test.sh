#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: first the normal build, then the browser version (the page built
# and tested in Chromium against the normal build's numbers), then the whole suite again built
# with AddressSanitizer and UndefinedBehaviorSanitizer, together with the fuzz targets, and last the
# tests that start worker threads built with ThreadSanitizer.
# "--quick" runs the normal build's tests only.
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$project_dir/scripts/setup.sh"

echo "== tests of the normal build"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

if [ "${1:-}" = "--quick" ]; then
    exit 0
fi

echo "== tests of the browser build"
bash "$project_dir/scripts/web_tests.sh"

# A sanitizer's report names files and lines, for which line tables suffice; full debug information
# made these builds half as long again.
sanitizer_flags="-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG"

echo "== tests of the sanitizer build, with the fuzz targets"
sanitize_dir="$project_dir/build-sanitize"
CC=clang CXX=clang++ configure_and_build "$sanitize_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$sanitizer_flags" \
    -DZRV_SANITIZE=ON -DZRV_FUZZ=ON -DZRV_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$project_dir/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$sanitize_dir" --output-on-failure -j "$(nproc)"

echo "== tests that start worker threads, under ThreadSanitizer"
tsan_dir="$project_dir/build-tsan"
# Only the GUI tests, the ensemble engine's and the chance runs' tests start workers; the rest of the build is not
# needed here.
if [ ! -f "$tsan_dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$project_dir" -B "$tsan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "$sanitizer_flags" -DZRV_TSAN=ON -DZRV_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$tsan_dir" --target gui_tests ensemble_tests chance_tests fit_tests
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$project_dir/tests/tsan.supp"
ctest --test-dir "$tsan_dir" -L threads --output-on-failure -j "$(nproc)"
