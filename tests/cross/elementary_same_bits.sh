#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The model's elementary functions give the same bits in the browser build as on the desktop: the
# program tests/cross/elementary_bits.cpp, built natively (NATIVE_PROGRAM, by CMake with the model's
# flags) and here with Debian's Emscripten as the page is built (-O3, no contraction, one file), runs
# under Node, and the hashes of all its values must be equal. Exits 77 (skipped) when em++ or node
# is missing. Usage: elementary_same_bits.sh SOURCE_DIR NATIVE_PROGRAM WORK_DIR
set -euo pipefail
source_dir=$1
native_program=$2
work_dir=$3

for tool in em++ node; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed; scripts/setup.sh installs emscripten (and with it Node)."
        exit 77
    fi
done

mkdir -p "$work_dir"
# Emscripten's optimizer needs Debian's acorn module; its cache is Debian's, prebuilt and frozen.
NODE_PATH=/usr/share/nodejs em++ -std=c++17 -O3 -ffp-contract=off -Wall -Wextra -Wpedantic -Werror \
    -sSINGLE_FILE=1 -I"$source_dir" -I"$source_dir/tests" \
    "$source_dir/tests/cross/elementary_bits.cpp" "$source_dir/model/elementary.cpp" \
    "$source_dir/model/elementary_tables.cpp" -o "$work_dir/elementary_bits.js"

"$native_program" >"$work_dir/native.txt"
node "$work_dir/elementary_bits.js" >"$work_dir/wasm.txt"
lines=$(wc -l <"$work_dir/native.txt")
if [ "$lines" -lt 30 ]; then
    echo "FAILED: the native program printed $lines lines, not a hash per function and range" >&2
    exit 1
fi
if ! diff -u "$work_dir/native.txt" "$work_dir/wasm.txt"; then
    echo "FAILED: the WebAssembly build's elementary functions differ from the native build's" >&2
    exit 1
fi
echo "native and WebAssembly builds agree on all $lines hashes (3,000,000 arguments per function)"
