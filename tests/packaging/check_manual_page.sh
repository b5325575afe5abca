#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the manual page with man -l the way lintian does, and fails on any warning of man or of the
# formatter. The page must also name every data file the program reads and the folder the package puts
# them in, so it keeps up with the install rules.
# Usage: check_manual_page.sh PAGE DATA_FILE...
set -euo pipefail
page=$1
shift

command -v man >/dev/null || { echo "FAIL: man is not installed (scripts/setup.sh installs man-db)"; exit 1; }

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

# A terminal's width of 80 and UTF-8 output, as lintian renders pages, but with every warning groff
# knows (lintian asks for the usual ones only); warnings reach the error stream.
render() { LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings=w -E UTF-8 -l -Tutf8 -Z "$page"; }
warnings=$(render 2>&1 >/dev/null) || warnings+=$'\n'"man failed"
[ -z "$warnings" ] || echo "$warnings"
check "man -l renders the page without warnings" test -z "$warnings"

# Piped, man leaves out the bold and underlining; the wide page keeps each name on one line.
text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null)
names() { grep -qF -- "$1" <<<"$text"; }
check "the page is zorvane(1)" names "ZORVANE(1)"
for name in "$@"; do
    check "the page names the data file $name" names "$name"
done
check "the page names the package's data folder" names "/usr/share/zorvane"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the manual page renders cleanly and names the program's files"
