#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: first the normal build, then the whole suite again built
# with AddressSanitizer and UndefinedBehaviorSanitizer, together with the fuzz targets.
# "--quick" runs the normal build's tests only.
set -euo pipefail
project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$project_dir/scripts/setup.sh"

echo "== tests of the normal build"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

if [ "${1:-}" = "--quick" ]; then
    exit 0
fi

echo "== tests of the sanitizer build, with the fuzz targets"
sanitize_dir="$project_dir/build-sanitize"
CC=clang CXX=clang++ configure_and_build "$sanitize_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZRV_SANITIZE=ON \
    -DZRV_FUZZ=ON -DZRV_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$project_dir/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$sanitize_dir" --output-on-failure -j "$(nproc)"
