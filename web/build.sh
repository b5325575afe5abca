#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page: the model compiled to WebAssembly with Emscripten, then the one self-contained
# file build/web/zorvane.html (Vite). Quick when nothing has changed.
#   web/build.sh [OUTPUT_FOLDER]
set -euo pipefail

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out_dir=${1:-$project_dir/build/web}
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
work_dir="$out_dir/wasm"
mkdir -p "$work_dir"

# Debian's em++ runs its optimizer under the machine's Node, which finds Debian's acorn only here.
export NODE_PATH=/usr/share/nodejs

# Debian's own source packages, fetched with lists of their own so the machine's package lists stay as
# they are: fetch_source PACKAGE[=VERSION] unpacks it under $apt_dir/source.
apt_dir="$work_dir/apt"
fetch_source() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/source"
    # The machine's own Debian mirrors, for sources: from its deb822 list, or else its one-line list.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/sources.sources"
        source_list=(-o "Dir::Etc::SourceList=$apt_dir/sources.sources")
    else
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
        source_list=(-o "Dir::Etc::SourceList=$apt_dir/sources.list")
    fi
    apt_options=("${source_list[@]}" -o Dir::Etc::SourceParts=- -o "Dir::State::Lists=$apt_dir/lists"
        -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1 -q)
    if [ ! -f "$apt_dir/lists/updated" ]; then
        apt-get "${apt_options[@]}" update >/dev/null
        touch "$apt_dir/lists/updated"
    fi
    (cd "$apt_dir/source" && apt-get "${apt_options[@]}" source "$1" >/dev/null 2>&1)
}

# inih's source, which Debian's libinih-dev ships only compiled.
inih_dir="$work_dir/inih"
if [ ! -f "$inih_dir/ini.c" ]; then
    fetch_source libinih
    mkdir -p "$inih_dir"
    cp "$apt_dir"/source/libinih-*/ini.c "$apt_dir"/source/libinih-*/ini.h "$inih_dir/"
    # The header must be the one the desktop build compiles against.
    cmp "$inih_dir/ini.h" /usr/include/ini.h
fi

# Ceres Solver for the fit, from the source of the version the desktop links (libceres-dev), built as
# little as the fit needs: its own small logging, Eigen's dense solvers only, no threads.
ceres_version=$(dpkg-query -W -f='${source:Version}' libceres-dev)
ceres_source="$apt_dir/source/ceres-solver-${ceres_version%-*}"
ceres_build="$work_dir/ceres"
if [ ! -f "$ceres_build/lib/libceres.a" ]; then
    [ -d "$ceres_source" ] || fetch_source "ceres-solver=$ceres_version"
    cmp "$ceres_source/include/ceres/version.h" /usr/include/ceres/version.h
    emcmake cmake -S "$ceres_source" -B "$ceres_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS=-ffp-contract=off -DMINIGLOG=ON -DGFLAGS=OFF -DSUITESPARSE=OFF -DCXSPARSE=OFF \
        -DCUDA=OFF -DLAPACK=OFF -DEIGENSPARSE=OFF -DSCHUR_SPECIALIZATIONS=OFF -DCERES_THREADING_MODEL=NO_THREADS \
        -DBUILD_TESTING=OFF -DBUILD_EXAMPLES=OFF -DBUILD_BENCHMARKS=OFF -DEigen3_DIR=/usr/share/eigen3/cmake \
        -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH >"$work_dir/ceres.log" 2>&1 || { cat "$work_dir/ceres.log"; exit 1; }
    cmake --build "$ceres_build" --target ceres -j 4 >"$work_dir/ceres.log" 2>&1 || { cat "$work_dir/ceres.log"; exit 1; }
fi
ceres_flags=(-isystem "$ceres_source/include" -isystem "$ceres_build/include"
    -isystem "$ceres_source/internal/ceres/miniglog" -isystem /usr/include/eigen3)
# Highway's headers alone, for the ensemble engine the fit is linked with (its runs are computed one at
# a time here, bit for bit the same): the compiler's own C library stays the only one in the path.
mkdir -p "$work_dir/highway"
ln -sfn /usr/include/hwy "$work_dir/highway/hwy"

# Only what the page uses; the same flags that matter for the numbers as the desktop's model.
model_sources=(animation_rules decimal_chars graph_texts help_commands ini_reader lesson_file number_text parameter_input
    population_model random_source sample_file settings_rules text_translation input_table elementary
    elementary_tables)
# The pictures' readings: the phase plane's words, the point under the pointer, the table, the CSV files.
model_sources+=(phase_analysis run_reading run_table run_export csv_text observations run_comparison)
# The graph in words, as a screen reader reads the desktop's.
model_sources+=(picture_description)
# The run as sound, for Listen.
model_sources+=(run_sound)
# The analysis views' computations (web/binding/compute_binding.cpp), for the pool's workers.
model_sources+=(ensemble ensemble_lanes usable_cores sweep sweep_texts sweep_csv chance_model accurate_run)
# The exploration's sliders (web/binding/explore_binding.cpp).
model_sources+=(explore_run)
# The sweep's sensitivity (its tornado chart).
model_sources+=(sensitivity tornado_layout)
# The sweep's picture (its scale).
model_sources+=(round_steps sweep_layout)
objects=()
compile() { # SOURCE OBJECT FLAGS...
    local source=$1 object=$2
    shift 2
    if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find "$project_dir/model" "$project_dir/web/binding" -name '*.h' -newer "$object" -print -quit)" ]; then
        em++ "$@" -c "$source" -o "$object"
    fi
    objects+=("$object")
}
# The header-only libraries the desktop build compiles against (Highway, Random123, Boost.Odeint), and only they, from the machine's own
# packages (em++ searches its own system folder only). Highway is compiled for its one static target,
# which in WebAssembly without SIMD128 is its portable 128-bit emulation: Debian's Highway 1.0.3 has
# no doubles in its WebAssembly SIMD target, and the emulation's lanes do the same IEEE operations
# as ComputeTrajectory.
include_dir="$work_dir/include"
mkdir -p "$include_dir"
ln -sfn /usr/include/hwy "$include_dir/hwy"
ln -sfn /usr/include/boost "$include_dir/boost"
# Random123 refuses architectures it has not been tested on, WebAssembly among them, though what the
# model uses of it (Philox) is whole-number arithmetic that gives the same bits everywhere: its
# headers as they are, but for that refusal.
rm -rf "$include_dir/Random123"
cp -rs /usr/include/Random123 "$include_dir/Random123"
rm "$include_dir/Random123/features/gccfeatures.h"
sed 's/^#if !defined(__x86_64__) /#if !defined(__wasm__) \&\& !defined(__x86_64__) /' \
    /usr/include/Random123/features/gccfeatures.h >"$include_dir/Random123/features/gccfeatures.h"
# Philox4x64's 64 × 64-bit products through clang's __uint128_t, which WebAssembly has too, as the
# desktop's x86-64 build takes them: exact either way.
random123_flags=(-DR123_USE_GNU_UINT128=1)
cxx_flags=(-std=c++17 -O3 -fexceptions -ffp-contract=off -Wall -Wextra -Wpedantic -Werror -I"$project_dir" -I"$inih_dir"
    -isystem "$include_dir" -DHWY_COMPILE_ONLY_STATIC=1 "${random123_flags[@]}")
for name in "${model_sources[@]}"; do
    compile "$project_dir/model/$name.cpp" "$work_dir/$name.o" "${cxx_flags[@]}"
done
# With the handler ini_reader.cpp is compiled for: inih's default, without line numbers. (Debian builds
# its libinih.a with INI_HANDLER_LINENO=1, which x86-64 tolerates with the four-argument handler;
# WebAssembly checks every indirect call's signature and would trap.)
compile "$inih_dir/ini.c" "$work_dir/ini.o" -x c -O3
compile "$project_dir/web/binding/zorvane_binding.cpp" "$work_dir/zorvane_binding.o" "${cxx_flags[@]}"
# The zoom's view arithmetic is plain C++ in plot/: the page zooms by the desktop's own rules.
compile "$project_dir/plot/picture_view.cpp" "$work_dir/picture_view.o" "${cxx_flags[@]}"
compile "$project_dir/web/binding/pictures_binding.cpp" "$work_dir/pictures_binding.o" "${cxx_flags[@]}"
# The fit to observations: its reader, choices, checks and texts in the page's module; the fit itself,
# with Ceres Solver, only in the fit worker's module, so that the page and its run worker stay small.
for name in fit_check; do
    compile "$project_dir/model/$name.cpp" "$work_dir/$name.o" "${cxx_flags[@]}"
done
compile "$project_dir/web/binding/fit_binding.cpp" "$work_dir/fit_binding.o" "${cxx_flags[@]}"
page_objects=("${objects[@]}")
for name in fit ensemble ensemble_lanes usable_cores; do
    compile "$project_dir/model/$name.cpp" "$work_dir/$name.o" "${cxx_flags[@]}" "${ceres_flags[@]}" \
        -isystem "$work_dir/highway" -DHWY_COMPILE_ONLY_STATIC=1
done
compile "$project_dir/web/binding/fit_worker_binding.cpp" "$work_dir/fit_worker_binding.o" "${cxx_flags[@]}"
fit_objects=()
for name in population_model number_text decimal_chars text_translation input_table parameter_input observations \
    fit_check elementary elementary_tables fit ensemble ensemble_lanes usable_cores fit_worker_binding; do
    fit_objects+=("$work_dir/$name.o")
done
fit_objects+=("$ceres_build/lib/libceres.a")
objects=("${page_objects[@]}")
compile "$project_dir/web/binding/compute_binding.cpp" "$work_dir/compute_binding.o" "${cxx_flags[@]}"
compile "$project_dir/web/binding/explore_binding.cpp" "$work_dir/explore_binding.o" "${cxx_flags[@]}"
# The pictures in words, with the desktop's descriptions (web/src/accessibility.ts).
compile "$project_dir/web/binding/access_binding.cpp" "$work_dir/access_binding.o" "${cxx_flags[@]}"

module="$work_dir/zorvane_model.mjs"
if [ ! -f "$module" ] || [ -n "$(find "${objects[@]}" -newer "$module" -print -quit)" ]; then
    # One file (the wasm inside the script), an ES module that the page imports and that the tests
    # load under Node alike.
    em++ -O3 --bind "${objects[@]}" -o "$module" -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_ES6=1 \
        -sEXPORT_NAME=createZorvaneModel -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,worker \
        -sDYNAMIC_EXECUTION=0 -sFILESYSTEM=0 -fexceptions
fi
fit_module="$work_dir/zorvane_fit_model.mjs"
if [ ! -f "$fit_module" ] || [ -n "$(find "${fit_objects[@]}" -newer "$fit_module" -print -quit)" ]; then
    em++ -O3 --bind "${fit_objects[@]}" -o "$fit_module" -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_ES6=1 \
        -sEXPORT_NAME=createZorvaneFitModel -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,worker \
        -sDYNAMIC_EXECUTION=0 -sFILESYSTEM=0 -fexceptions
fi

cd "$project_dir/web"
# The pinned packages, installed anew when the lock file changed.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
ZRV_WASM_MODULE="$module" ZRV_FIT_MODULE="$fit_module" ZRV_OUT_DIR="$out_dir" npx vite build --logLevel warn
node tools/csp.mjs "$out_dir/zorvane.html"
echo "$out_dir/zorvane.html"
