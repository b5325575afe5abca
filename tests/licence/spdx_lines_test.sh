#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The SPDX line script on a small tree of every kind of file: its check names exactly the source files
# without their line, --add puts each line in its place (after a "#!" line or an XML declaration), keeps
# the rest of the file and its mode, leaves other files alone, and changes nothing the second time.
# Usage: spdx_lines_test.sh SPDX_LINES_SCRIPT
set -euo pipefail
script=$(readlink -f "$1")

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src" "$tree/build" "$tree/data" "$tree/.ci"
cd "$tree"
printf 'int Answer() {\n    return 42;\n}\n' >src/answer.cpp
printf '#pragma once\n' >src/answer.h
printf '#!/usr/bin/env bash\necho hello\n' >src/hello.sh
chmod 755 src/hello.sh
printf 'cmake_minimum_required(VERSION 3.25)\n' >CMakeLists.txt
printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"/>\n' >src/window.ui
printf '<svg xmlns="http://www.w3.org/2000/svg"/>\n' >src/picture.svg
printf '<?xml version="1.0" encoding="UTF-8"?>\n<component/>\n' >src/app.metainfo.xml
printf '.TH APP 1\n' >src/app.1
printf '[Desktop Entry]\n' >src/app.desktop.in
# Not source files: the program's data, a generated file in a build folder, the CI folder.
printf 'help text\n' >data/help.txt
printf 'int Generated;\n' >build/generated.h
printf '#!/bin/sh\n' >.ci/run
# Already right, and so not to be touched.
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint Done;\n' >src/done.cpp
# A line in the wrong place is reported, not doubled.
printf '#pragma once\n// SPDX-License-Identifier: GPL-3.0-or-later\n' >src/misplaced.h
cp -a . "$tree.before"
trap 'rm -rf "$tree" "$tree.before"' EXIT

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
run() { # run ARGS...: leaves the output and the exit status
    set +e
    output=$(bash "$script" "$@" "$tree" 2>&1)
    status=$?
    set -e
    echo "--- spdx_lines.sh $*"
    echo "$output"
}
listed() { sed -n 's/^  //p' <<<"$output" | LC_ALL=C sort | tr '\n' ' '; }

run
check "the check fails" test "$status" -ne 0
expected="CMakeLists.txt src/answer.cpp src/answer.h src/app.1 src/app.desktop.in src/app.metainfo.xml \
src/hello.sh src/misplaced.h src/picture.svg src/window.ui "
check "it names exactly the source files without their line" test "$(listed)" = "$expected"
check "it counts the source files" grep -q "^10 of 11 source files" <<<"$output"

run --add
check "--add then still fails on the misplaced line" test "$status" -ne 0
check "and names only that file" test "$(listed)" = "src/misplaced.h "

# first_lines FILE N: the first N lines
first_lines() { head -n "$2" "$1"; }
gpl='SPDX-License-Identifier: GPL-3.0-or-later'
check "C++ source: the line first" test "$(first_lines src/answer.cpp 1)" = "// $gpl"
check "C++ header: the line first" test "$(first_lines src/answer.h 1)" = "// $gpl"
check "CMake file: the line first" test "$(first_lines CMakeLists.txt 1)" = "# $gpl"
check "shell script: after the #! line" \
    test "$(first_lines src/hello.sh 2)" = "#!/usr/bin/env bash"$'\n'"# $gpl"
check "window design: after the XML declaration" \
    test "$(first_lines src/window.ui 2)" = '<?xml version="1.0" encoding="UTF-8"?>'$'\n'"<!-- $gpl -->"
check "SVG without a declaration: the line first" test "$(first_lines src/picture.svg 1)" = "<!-- $gpl -->"
check "AppStream metadata: its permissive licence, after the declaration" \
    test "$(sed -n 2p src/app.metainfo.xml)" = "<!-- SPDX-License-Identifier: FSFAP -->"
check "manual page: a roff comment first" test "$(first_lines src/app.1 1)" = ".\\\" $gpl"
check "desktop entry template: the line first" test "$(first_lines src/app.desktop.in 1)" = "# $gpl"
# Every file given a line holds its old lines otherwise unchanged, in their order.
for file in CMakeLists.txt src/answer.cpp src/answer.h src/app.1 src/app.desktop.in src/app.metainfo.xml \
    src/hello.sh src/picture.svg src/window.ui; do
    check "$file: nothing else changed" cmp -s <(grep -v 'SPDX-License-Identifier' "$file") "$tree.before/$file"
done
check "the script keeps its executable mode" test -x src/hello.sh
for file in data/help.txt build/generated.h .ci/run src/done.cpp src/misplaced.h; do
    check "$file left alone" cmp -s "$file" "$tree.before/$file"
done

# Once the misplaced line is moved by hand, all is well, and --add has nothing to do.
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n' >src/misplaced.h
cp -a . "$tree.after"
trap 'rm -rf "$tree" "$tree.before" "$tree.after"' EXIT
run
check "the check passes" test "$status" -eq 0
check "it says so for all 11" grep -q "all 11 source files" <<<"$output"
run --add
check "a second --add changes nothing" diff -r "$tree.after" "$tree"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the SPDX line script finds and adds the lines as it should"
