#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the ensemble engine's SIMD lanes for arm64 with every instruction set Highway dispatches to
# there: NEON and the scalable vectors of SVE and SVE2, also at the fixed lengths Highway specialises
# (SVE_256, SVE2_128). Fails on any error or warning, and when one of these is missing from the object.
# Highway's headers are the same for every architecture, so the host's are used; the standard library
# is the cross compiler's. Exits 77 (skipped) when the cross compiler is not installed.
# Usage: compile_lanes_arm64.sh SOURCE_DIR HWY_INCLUDE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
hwy_include=$2
work_dir=$3

compiler=aarch64-linux-gnu-g++
nm_tool=aarch64-linux-gnu-nm
expected=(NEON SVE SVE2 SVE_256 SVE2_128)
if ! command -v "$compiler" >/dev/null || ! command -v "$nm_tool" >/dev/null; then
    echo "SKIPPED: $compiler is not installed; scripts/setup.sh installs g++-aarch64-linux-gnu."
    exit 77
fi

# Highway alone from the host's include folder: the host's other headers are not this architecture's.
mkdir -p "$work_dir/include"
ln -sfn "$hwy_include/hwy" "$work_dir/include/hwy"
object=$work_dir/ensemble_lanes.arm64.o
rm -f "$object"
"$compiler" -std=c++17 -O2 -ffp-contract=off -Wall -Wextra -Wpedantic -Werror -DHWY_COMPILE_ALL_ATTAINABLE \
    -I"$source_dir" -isystem "$work_dir/include" -c "$source_dir/model/ensemble_lanes.cpp" -o "$object"

# Each instruction set compiled has its own namespace, N_<name>, holding the lanes' batch function.
mapfile -t compiled < <("$nm_tool" -C "$object" | grep -o 'zrv_ensemble::N_[A-Z0-9_]*::AdvanceBatch' |
    sed 's/zrv_ensemble::N_\(.*\)::AdvanceBatch/\1/' | sort -u)
echo "arm64: model/ensemble_lanes.cpp compiled for ${compiled[*]}"
status=0
for target in "${expected[@]}"; do
    if ! printf '%s\n' "${compiled[@]}" | grep -qx "$target"; then
        echo "FAILED: no code for $target" >&2
        status=1
    fi
done
exit $status
