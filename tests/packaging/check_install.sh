#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build with `cmake --install BUILD_DIR --prefix`, as the README shows, into a fresh folder, and
# checks that the desktop entry there starts the program of that prefix in the data folder of that prefix.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR DATA_FILE...
set -euo pipefail
build_dir=$1
source_dir=$2
shift 2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
check() { # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then
        echo "ok: $description"
    else
        echo "FAIL: $description"
        failures=$((failures + 1))
    fi
}
check "program bin/zorvane, executable" test -x "$prefix/bin/zorvane"
check "data folder share/zorvane" test -d "$prefix/share/zorvane"
for name in "$@"; do
    if [ -f "$source_dir/data/$name" ]; then
        check "data file $name" cmp -s "$source_dir/data/$name" "$prefix/share/zorvane/$name"
    fi
done
entry=$prefix/share/applications/org.zorvane.Zorvane.desktop
check "desktop entry" test -f "$entry"
check "icon" test -f "$prefix/share/icons/hicolor/scalable/apps/zorvane.svg"
check "AppStream metadata" test -f "$prefix/share/metainfo/org.zorvane.Zorvane.metainfo.xml"
check "file type of lesson files" test -f "$prefix/share/mime/packages/org.zorvane.Zorvane.xml"
check "manual page" test -f "$prefix/share/man/man1/zorvane.1.gz"
check "copyright file and changelog" test -f "$prefix/share/doc/zorvane/copyright" -a \
    -f "$prefix/share/doc/zorvane/changelog.gz"
check "entry: Exec is the program of the prefix" grep -qx "Exec=$prefix/bin/zorvane %f" "$entry"
check "entry: Path is the data folder of the prefix" grep -qx "Path=$prefix/share/zorvane" "$entry"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the installation under a chosen prefix is complete"
