#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file starts with the SPDX line of its licence, or with --add gives the line to
# the files that lack it. The line comes first, after a "#!" line or an XML declaration where there is one.
#
# Source files are what the program, its build, its tests and its package are made from, where a comment
# changes nothing they produce: C++ sources and headers, CMake files, shell scripts, window designs (.ui),
# SVG drawings, the page's TypeScript, scripts, style sheet and HTML, the desktop entry template, the manual page, the AppStream metadata and the file type. Not included are
# the texts and samples the program reads and shows, pictures, the fuzz corpora, the Debian changelog and
# copyright file (whose formats have no room for the line; the copyright file records every file's licence),
# README.md and LICENSE, and the CI folder .ci/.
#
# Usage: spdx_lines.sh [--add] [ROOT]   (ROOT: the repository, by default the one holding this script)
set -euo pipefail

add=false
if [ "${1:-}" = --add ]; then
    add=true
    shift
fi
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# The SPDX line FILE must have, or nothing when FILE is not a source file.
expected_line() {
    local file=$1 licence=GPL-3.0-or-later
    # AppStream asks for a permissive licence on metadata that catalogues merge.
    case $file in *.metainfo.xml) licence=FSFAP ;; esac
    local tag="SPDX-License-Identifier: $licence"
    case $file in
        .ci/* | translations/*) ;;
        *.cpp | *.h | web/*.ts | web/*.mjs) printf '// %s' "$tag" ;;
        web/*.css) printf '/* %s */' "$tag" ;;
        web/*.html) printf '<!-- %s -->' "$tag" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.desktop.in) printf '# %s' "$tag" ;;
        *.ui | *.svg | *.metainfo.xml | *.mime.xml) printf '<!-- %s -->' "$tag" ;;
        *.1) printf '.\\" %s' "$tag" ;;
    esac
}

# 2 when the first line must stay first (an interpreter line or an XML declaration), else 1.
line_number() {
    local first
    first=$(head -n 1 "$1")
    case $first in '#!'* | '<?xml'*) echo 2 ;; *) echo 1 ;; esac
}

# The files of the repository, untracked new ones included but not what git ignores (the build folders);
# outside a git checkout, every file but those of build folders.
all_files() {
    if git rev-parse --show-toplevel >/dev/null 2>&1 && [ "$(git rev-parse --show-toplevel)" = "$(pwd -P)" ]; then
        git ls-files --cached --others --exclude-standard
    else
        find . \( -name .git -o -name 'build*' -o -name .cache -o -name node_modules \) -prune -o -type f -print | sed 's|^\./||'
    fi
}

insert_line() { # insert_line FILE LINE: puts LINE first, or second after a line that must stay first
    local file=$1 line=$2 temporary
    temporary=$(mktemp "$file.XXXXXX")
    if [ "$(line_number "$file")" = 2 ]; then
        { head -n 1 "$file"; printf '%s\n' "$line"; tail -n +2 "$file"; } >"$temporary"
    else
        { printf '%s\n' "$line"; cat "$file"; } >"$temporary"
    fi
    chmod --reference="$file" "$temporary"
    mv "$temporary" "$file"
}

checked=0
missing=()
while IFS= read -r file; do
    [ -f "$file" ] || continue # deleted from the work tree but still known to git
    line=$(expected_line "$file")
    [ -n "$line" ] || continue
    checked=$((checked + 1))
    if [ "$(sed -n "$(line_number "$file")p" "$file")" = "$line" ]; then
        continue
    fi
    # A line elsewhere in the file, or for another licence, is for a person to look at.
    if $add && ! grep -qE '^(//|#|<!--|\.\\") SPDX-License-Identifier:' "$file"; then
        insert_line "$file" "$line"
        echo "added: $file"
    else
        missing+=("$file")
    fi
done < <(all_files | LC_ALL=C sort)

if [ ${#missing[@]} -gt 0 ]; then
    echo "${#missing[@]} of $checked source files do not start with their SPDX line:"
    printf '  %s\n' "${missing[@]}"
    if $add; then
        echo "Each has an SPDX line in another place or for another licence: put it right by hand."
    else
        echo "Add it with: bash scripts/spdx_lines.sh --add"
    fi
    exit 1
fi
echo "all $checked source files start with their SPDX line"
