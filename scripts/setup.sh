#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing need on Debian (only what is missing), then configures and
# builds into build/. Sourced by run.sh and test.sh; quick when nothing has changed.
set -euo pipefail

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$project_dir/build"

# package: why it is needed
packages=(
    "g++:the C++17 compiler"
    "cmake:the build system"
    "ninja-build:the build tool CMake drives"
    "qt6-base-dev:Qt 6 Widgets, the windows of the program, and Qt Test"
    "qt6-svg-dev:Qt SVG, the animal pictures drawn sharp on scaled screens and the plots saved as SVG"
    "qt6-multimedia-dev:Qt Multimedia, the sound device that plays a run (Listen)"
    "qt6-tools-dev:Qt's CMake translation rules (qt_add_translations), which build the program's .qm files"
    "qt6-l10n-tools:lupdate and lrelease, which collect the texts to translate and compile the translations"
    "qt6-translations-l10n:Qt's own translations, for the buttons of the standard dialogs in each language"
    "libgl-dev:OpenGL headers that Qt 6's CMake files look for"
    "libgtest-dev:GoogleTest, the unit and GUI tests"
    "libbenchmark-dev:Google Benchmark, the speed measurements"
    "libinih-dev:the INI parser behind samples.ini"
    "librandom123-dev:Random123's Philox, the random numbers of the chance runs, repeatable on any thread count"
    "libboost-dev:Boost.Odeint, the adaptive integrator of the accurate solution that a run is compared with"
    "libhwy-dev:Highway, the SIMD lanes of the parameter sweep, chosen at run time for the machine"
    "g++-aarch64-linux-gnu:the cross compiler of the test that builds the SIMD lanes for arm64 (NEON, SVE, SVE2)"
    "libceres-dev:Ceres Solver, the least-squares fit of the inputs to observed counts"
    "fonts-liberation2:the font the windows are laid out for (Arial's widths)"
    "fonts-dejavu-core:a fallback font and the monospaced font of the help viewer"
    "fonts-noto-core:Noto Sans Arabic and Noto Naskh Arabic, the Arabic letters of the Arabic windows, pictures and help"
    "fonts-noto-cjk:the Chinese and Japanese characters of those translations, which the other fonts lack"
    "clang:the compiler of the sanitizer and fuzzing build"
    "clang-format:the house format of the C++ sources, which the test command checks"
    "libclang-rt-dev:the sanitizer and libFuzzer runtimes"
    "xvfb:a virtual X server for the end-to-end tests"
    "xdotool:clicks and key presses in the end-to-end tests"
    "xclip:reads the clipboard in the end-to-end test of a lesson file opened at start"
    "shared-mime-info:update-mime-database, which checks the file type of lesson files in the package test"
    "dpkg-dev:dpkg-shlibdeps, which finds the Debian package's library dependencies"
    "file:tells CPack which packaged files are programs whose libraries count"
    "desktop-file-utils:checks the menu entry in the package test"
    "lintian:Debian's checker of the package, run by the package test"
    "appstream:appstreamcli, which checks the software centre metadata in the package test"
    "man-db:man, which renders the manual page in the package test"
    "groff-base:the formatter behind man, whose warnings the manual page test reads"
    "gzip:compresses the changelog and the manual page as Debian keeps them"
    "librsvg2-bin:renders the SVG drawings of the animals and the icon to PNG (resources/pictures/render.sh)"
    "poppler-utils:pdftotext, which reads the text of the saved and printed PDF plots in the tests"
    "imagemagick:flattens the rendered pictures and takes the screenshots of the README"
    "emscripten:compiles the model to WebAssembly for the browser version (web/build.sh), and the tests that the model gives the desktop's bits there (tests/cross/)"
    "chromium:the browser that the browser version's tests drive (playwright-core) and its benchmark measures"
    "at-spi2-core:the accessibility bus and its registry, through which the accessibility test reads the program as a screen reader does"
    "dbus-daemon:the D-Bus session of the accessibility test"
    "libglib2.0-bin:gdbus, with which the accessibility test waits for the accessibility bus"
    "python3-dbus:the accessibility test's D-Bus client, which reads the tree and hears its events"
    "python3-gi:the GLib main loop in which the accessibility test receives the program's events"
)

missing=()
for entry in "${packages[@]}"; do
    name=${entry%%:*}
    if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$entry")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Zorvane set-up: it needs ${#packages[@]} Debian packages; ${#missing[@]} missing, to be installed:"
    names=()
    for entry in "${missing[@]}"; do
        echo "  ${entry%%:*} - ${entry#*:}"
        names+=("${entry%%:*}")
    done
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null; then
        echo "Installing system packages needs root (apt-get writes to the system): running apt-get through sudo."
        as_root=(sudo)
    else
        echo "Installing system packages needs root, and sudo is not there. Run this script as root, or install"
        echo "them as root first: apt-get install ${names[*]}"
        exit 1
    fi
    echo "Updating the package lists, then installing ..."
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${names[@]}"
    echo "Zorvane set-up: packages installed."
fi

# The browser version's npm packages, pinned in web/package-lock.json, with the machine's Node.js and
# npm (Vite needs Node.js 20 or later): installed anew when the lock file changed.
if [ -f "$project_dir/web/package-lock.json" ]; then
    lock="$project_dir/web/package-lock.json"
    # The desktop program builds and runs without them; only the browser version's build says so.
    if ! command -v npm >/dev/null || ! node -e 'process.exit(+process.versions.node.split(".")[0] >= 20 ? 0 : 1)'; then
        echo "Zorvane set-up: the browser version needs Node.js 20 or later with npm; this machine has" \
            "$(node --version 2>/dev/null || echo "no Node.js"). The desktop program does not need them."
    elif [ ! -f "$project_dir/web/node_modules/.package-lock.json" ] || [ "$lock" -nt "$project_dir/web/node_modules/.package-lock.json" ]; then
        echo "Zorvane set-up: installing the browser version's npm packages (npm ci in web/) ..."
        (cd "$project_dir/web" && npm ci --no-audit --no-fund --loglevel=error) ||
            echo "Zorvane set-up: npm ci failed; the browser version cannot be built until it succeeds."
    fi
fi

# configure_and_build DIR [CMAKE ARGS...]: configures once, then builds what changed.
configure_and_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$project_dir" -B "$dir" -G Ninja "$@" >/dev/null
    fi
    cmake --build "$dir"
}

configure_and_build "$build_dir" -DCMAKE_BUILD_TYPE=Release
