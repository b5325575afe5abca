#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The format check on a small repository: it names the one file that departs from .clang-format and
# fails, passes the rest, and passes once --fix has formatted it.
# Usage: format_check_test.sh FORMAT_CHECK_SCRIPT CLANG_FORMAT_FILE
set -euo pipefail
script=$(readlink -f "$1")
style=$(readlink -f "$2")

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
git init -q .
cp "$style" .clang-format
printf 'int Answer() {\n    return 42;\n}\n' >kept.h
printf 'int  Answer( ) {return 42;}\n' >departing.cpp
git add .

if output=$(bash "$script" "$tree"); then
    echo "the check passed a file that departs from the format"
    exit 1
fi
grep -q 'departing.cpp' <<<"$output" || { echo "the departing file is not named: $output"; exit 1; }
if grep -q 'kept.h' <<<"$output"; then
    echo "a file in the format is named: $output"
    exit 1
fi

bash "$script" "$tree" --fix
bash "$script" "$tree" >/dev/null || { echo "the check fails after --fix"; exit 1; }
echo "format check: passed"
