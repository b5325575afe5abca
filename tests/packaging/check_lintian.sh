#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's own checker, lintian, on the package that check_package.sh built, as a distribution's
# packager would, and fails on any error or warning it reports. Overrides are not honoured: a tag the
# package should not have is fixed in the package, not silenced. Lintian reads only the package file.
# Usage: check_lintian.sh BUILD_DIR
set -euo pipefail
build_dir=$1

command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/setup.sh installs it)"; exit 1; }
cd "$build_dir"
packages=(zorvane_*.deb)
[ -f "${packages[0]}" ] || { echo "FAIL: no package in $build_dir; packaging_check_package builds it"; exit 1; }

# Information tags are shown for the reader but do not fail the test. Lintian's note that it runs as root
# goes to the error stream and is left out.
set +e
report=$(lintian --display-info --no-override --fail-on error,warning "${packages[@]}" 2>/dev/null)
status=$?
set -e
[ -z "$report" ] || echo "$report"
tags=$(grep -cE '^[EW]: ' <<<"$report" || true)
if [ "$status" -ne 0 ] || [ "$tags" -gt 0 ]; then
    echo "FAIL: lintian reports $tags error(s) or warning(s) (exit status $status)"
    exit 1
fi
echo "lintian reports no error and no warning on ${packages[*]}"
