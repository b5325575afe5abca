#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metadata with appstreamcli, without the network: the file in resources/ alone,
# then the tree of the package that check_package.sh built, where the validator also looks for the desktop
# entry the metadata names as its launchable. Fails on any error or warning, as appstreamcli itself does
# without --strict; information and pedantic hints are shown only.
# Usage: check_appstream.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2

command -v appstreamcli >/dev/null ||
    { echo "FAIL: appstreamcli is not installed (scripts/setup.sh installs the package appstream)"; exit 1; }

failures=0
validate() { # validate DESCRIPTION appstreamcli-ARGS...
    local description=$1
    shift
    if appstreamcli "$@" --no-net --explain; then
        echo "ok: $description"
    else
        echo "FAIL: $description"
        failures=$((failures + 1))
    fi
}

validate "the metadata in resources/ is valid" validate "$source_dir/resources/org.zorvane.Zorvane.metainfo.xml"

cd "$build_dir"
packages=(zorvane_*.deb)
[ -f "${packages[0]}" ] || { echo "FAIL: no package in $build_dir; packaging_check_package builds it"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "${packages[0]}" "$root"
validate "the package's tree holds valid metadata with its desktop entry" validate-tree "$root"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "appstreamcli accepts the metadata"
