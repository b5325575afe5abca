#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a C++ source or header of the repository departs from its .clang-format.
# "--fix" formats them instead.
# Usage: format_check.sh PROJECT_DIR [--fix]
set -euo pipefail
cd "$1"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${2:-}" = "--fix" ]; then
    clang-format -i "${sources[@]}"
    exit 0
fi
# One clang-format for all files: it names each departing file in its warnings.
mapfile -t departing < <(clang-format --dry-run "${sources[@]}" 2>&1 |
    sed -n -E 's/^(.+\.(cpp|h)):[0-9]+:[0-9]+: (warning|error): code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#departing[@]} -gt 0 ]; then
    echo "These files depart from .clang-format (scripts/format_check.sh . --fix formats them):"
    printf '  %s\n' "${departing[@]}"
    exit 1
fi
echo "All ${#sources[@]} C++ files keep the house format."
