#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The accurate solution and a logarithmic sweep give the same bits in the browser build as on the
# desktop: tests/cross/run_bits.cpp, built natively (NATIVE_PROGRAM, by CMake against the model) and
# here with Debian's Emscripten from the model's sources that it needs (-O3, no contraction, one
# file), runs under Node, and the outputs must be equal. Boost's headers alone are taken from the
# host. Exits 77 (skipped) when em++ or node is missing.
# Usage: runs_same_bits.sh SOURCE_DIR NATIVE_PROGRAM WORK_DIR BOOST_INCLUDE_DIR
set -euo pipefail
source_dir=$1
native_program=$2
work_dir=$3
boost_include=$4

for tool in em++ node; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed; scripts/setup.sh installs emscripten (and with it Node)."
        exit 77
    fi
done

mkdir -p "$work_dir/include"
ln -sfn "$boost_include/boost" "$work_dir/include/boost"
model=$source_dir/model
NODE_PATH=/usr/share/nodejs em++ -std=c++17 -O3 -ffp-contract=off -Wall -Wextra -Wpedantic -sSINGLE_FILE=1 \
    -I"$source_dir" -I"$source_dir/tests" -isystem "$work_dir/include" "$source_dir/tests/cross/run_bits.cpp" \
    "$model/accurate_run.cpp" "$model/population_model.cpp" "$model/input_table.cpp" \
    "$model/text_translation.cpp" "$model/sweep.cpp" "$model/elementary.cpp" "$model/elementary_tables.cpp" \
    -o "$work_dir/run_bits.js"

"$native_program" >"$work_dir/native.txt"
node "$work_dir/run_bits.js" >"$work_dir/wasm.txt"
if ! grep -q "accurate solution" "$work_dir/native.txt"; then
    echo "FAILED: the native program printed no accurate solution" >&2
    exit 1
fi
if ! diff -u "$work_dir/native.txt" "$work_dir/wasm.txt"; then
    echo "FAILED: the WebAssembly build's runs differ from the native build's" >&2
    exit 1
fi
cat "$work_dir/native.txt"
echo "native and WebAssembly builds agree"
