#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in the build folder, as the README tells, and checks what it holds and what it
# depends on: the program, the data files that exist in data/, the copyright file, changelog and manual
# page, the AppStream metadata, the desktop entry and the icons, and a Depends line that covers every
# library the program links.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR DATA_FILE...
set -euo pipefail
build_dir=$1
source_dir=$2
shift 2
data_files=("$@")

failures=0
pass() { echo "ok: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
check() { # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then pass "$description"; else fail "$description"; fi
}

cd "$build_dir"
rm -f zorvane_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; echo "FAIL: cpack -G DEB"; exit 1; }
package=$(ls zorvane_*.deb)
pass "cpack built $package"

work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT
dpkg-deb -x "$package" "$work_dir/root"
root=$work_dir/root

# --- control fields
field() { dpkg-deb -f "$package" "$1"; }
check "package name zorvane" test "$(field Package)" = zorvane
check "version 1.0.0" test "$(field Version)" = 1.0.0
check "architecture of this machine" test "$(field Architecture)" = "$(dpkg --print-architecture)"
check "maintainer" test "$(field Maintainer)" = "Zorvane developers <developers@zorvane.org>"
check "section education" test "$(field Section)" = education
check "a summary and a long description" test "$(field Description | wc -l)" -ge 2
echo "Depends: $(field Depends)"

# Package names of the Depends line, without version constraints or alternatives.
field Depends | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/^ *//' -e 's/ *$//' -e '/^$/d' | sort -u \
    >"$work_dir/depends"
depends_on() { grep -qx "$1" "$work_dir/depends"; }
for name in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    check "depends on $name" depends_on "$name"
done
# Every dependency must be met here, or the package cannot be installed on this machine: one of its
# alternatives installed. An alternative may be a virtual name that is no package's own
# (liblapack.so.3, which the linear algebra under Ceres Solver asks for).
is_installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
one_installed() {
    local alternative
    for alternative in $(printf '%s' "$1" | tr '|' ' '); do
        is_installed "$alternative" && return 0
    done
    return 1
}
field Depends | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/^ *//' -e 's/ *$//' -e 's/  */ /g' -e '/^$/d' | sort -u \
    >"$work_dir/dependency_groups"
while read -r group; do
    check "dependency $group is installed here" one_installed "$group"
done <"$work_dir/dependency_groups"

# --- files
program=$root/usr/bin/zorvane
check "program usr/bin/zorvane, executable" test -x "$program"
# Each library the program links directly must come from a package in Depends.
owner_of() { # owner_of PATH: the package that holds PATH, also across the /lib - /usr/lib merge
    local path=$1
    dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}" 2>/dev/null ||
        dpkg-query -S "/usr$path" 2>/dev/null || true
}
for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # ldd names the dynamic loader by its path alone ("/lib64/ld-linux-x86-64.so.2 (0x...)"), the rest
    # as "soname => path (0x...)".
    library=$(ldd "$program" | awk -v name="$soname" '$1 == name { print $3 } $2 ~ /^\(/ && $1 ~ ("/" name "$") { print $1 }')
    owner=$(owner_of "$(readlink -f "$library")" | head -n 1 | cut -d: -f1)
    check "linked $soname comes from a dependency (${owner:-no package})" depends_on "${owner:-none}"
done

data_dir=$root/usr/share/zorvane
check "data folder usr/share/zorvane" test -d "$data_dir"
for name in "${data_files[@]}"; do
    if [ -f "$source_dir/data/$name" ]; then
        check "data file $name, as in data/" cmp -s "$source_dir/data/$name" "$data_dir/$name"
    else
        check "no data file $name, which data/ does not hold yet" test ! -e "$data_dir/$name"
    fi
done
# A loop, not "printf | grep -q": under pipefail, grep's early exit can fail the printf with SIGPIPE.
# A folder of translations (de/) counts when it holds a data file.
is_data_file() {
    local name
    for name in "${data_files[@]}"; do
        [ "$name" = "$1" ] && return 0
        [ "${name%%/*}/" = "$1/" ] && [ "$name" != "${name#*/}" ] && return 0
    done
    return 1
}
# The browser version is packaged when it has been built, as the built page and nothing else.
if [ -f "$build_dir/web/zorvane.html" ]; then
    check "browser version web/zorvane.html, as built" cmp -s "$build_dir/web/zorvane.html" "$data_dir/web/zorvane.html"
    check "nothing else in web/" test "$(ls -A "$data_dir/web" 2>/dev/null)" = zorvane.html
fi
unexpected=$(cd "$data_dir" && for file in *; do
    [ -e "$file" ] || continue
    [ "$file" = web ] && [ -f "$build_dir/web/zorvane.html" ] && continue
    is_data_file "$file" || echo "$file"
done)
check "nothing else in the data folder${unexpected:+: $unexpected}" test -z "$unexpected"

icons=$root/usr/share/icons/hicolor
check "scalable icon, as in resources/" cmp -s "$source_dir/resources/icons/zorvane.svg" \
    "$icons/scalable/apps/zorvane.svg"
for size in 48 256; do
    check "${size}x$size icon of that size" \
        grep -q "PNG image data, $size x $size" <(file "$icons/${size}x$size/apps/zorvane.png")
done

# --- what Debian asks every package to document, and the software centre metadata
doc_dir=$root/usr/share/doc/zorvane
unpacked() { gzip -dc "$1" 2>/dev/null; }
check "copyright file, as in cmake/debian/" cmp -s "$source_dir/cmake/debian/copyright" "$doc_dir/copyright"
check "changelog.gz holds cmake/debian/changelog" \
    cmp -s "$source_dir/cmake/debian/changelog" <(unpacked "$doc_dir/changelog.gz")
unpacked "$doc_dir/changelog.gz" >"$work_dir/changelog" || true
changelog_version=$(dpkg-parsechangelog -l "$work_dir/changelog" -S Version 2>/dev/null || true)
check "the changelog's newest entry is this version (${changelog_version:-none})" \
    test "$changelog_version" = "$(field Version)"
check "manual page usr/share/man/man1/zorvane.1.gz holds docs/zorvane.1" \
    cmp -s "$source_dir/docs/zorvane.1" <(unpacked "$root/usr/share/man/man1/zorvane.1.gz")
metainfo=$root/usr/share/metainfo/org.zorvane.Zorvane.metainfo.xml
check "AppStream metadata usr/share/metainfo/org.zorvane.Zorvane.metainfo.xml, as in resources/" \
    cmp -s "$source_dir/resources/org.zorvane.Zorvane.metainfo.xml" "$metainfo"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" 2>/dev/null | head -n 1)
check "the metadata's newest release is this version (${release:-none})" test "$release" = "$(field Version)"

# --- desktop entry
entry=$root/usr/share/applications/org.zorvane.Zorvane.desktop
check "desktop entry usr/share/applications/org.zorvane.Zorvane.desktop" test -f "$entry"
entry_key() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$entry" | head -n 1; }
exec_line=$(entry_key Exec)
check "entry: Type=Application" test "$(entry_key Type)" = Application
check "entry: a name" test -n "$(entry_key Name)"
check "entry: Exec starts the packaged program ($exec_line)" test "${exec_line%% *}" = /usr/bin/zorvane
check "entry: Path is the packaged data folder ($(entry_key Path))" test "$(entry_key Path)" = /usr/share/zorvane
check "entry: Icon names the packaged icon" test -f "$icons/scalable/apps/$(entry_key Icon).svg"
check "entry: no path of the build" bash -c '! grep -qF -e "$1" -e "$2" "$3"' _ "$build_dir" "$source_dir" "$entry"
check "entry: Exec passes the file opened (%f)" test "${exec_line#* }" = "%f"

# --- the file type of lesson files, which a double click opens with the desktop entry
lesson_type=application/x-zorvane-lesson
mime_xml=$root/usr/share/mime/packages/org.zorvane.Zorvane.xml
check "file type usr/share/mime/packages/org.zorvane.Zorvane.xml, as in resources/" \
    cmp -s "$source_dir/resources/org.zorvane.Zorvane.mime.xml" "$mime_xml"
check "entry: MimeType names $lesson_type" grep -qx "MimeType=$lesson_type;" "$entry"
check "metadata: provides the media type $lesson_type" \
    grep -qF "<mediatype>$lesson_type</mediatype>" "$root/usr/share/metainfo/org.zorvane.Zorvane.metainfo.xml"
# The database that shared-mime-info's trigger builds on installation, built here from the package alone:
# *.zorvane must be known as the lesson type, a kind of text.
mime_dir=$work_dir/mime
mkdir -p "$mime_dir/packages"
cp "$mime_xml" "$mime_dir/packages/" 2>/dev/null || true
# It notes a folder outside the data directories it knows, so the folder is made one of them.
if XDG_DATA_HOME=$work_dir XDG_DATA_DIRS=$work_dir update-mime-database "$mime_dir" >"$work_dir/mime.log" 2>&1; then
    pass "update-mime-database reads the file type"
else
    cat "$work_dir/mime.log"
    fail "update-mime-database reads the file type"
fi
check "the database knows *.zorvane as $lesson_type" grep -qx "[0-9]*:$lesson_type:\*\.zorvane" "$mime_dir/globs2"
check "the database takes $lesson_type for text" grep -qx "$lesson_type text/plain" "$mime_dir/subclasses"
[ ! -s "$work_dir/mime.log" ] || cat "$work_dir/mime.log"
check "update-mime-database reports nothing" test ! -s "$work_dir/mime.log"

if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate accepts the entry" desktop-file-validate "$entry"
else
    echo "note: desktop-file-validate is not installed; the entry was checked by the lines above only"
fi

echo "package files:"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print "  " $NF }'
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all package checks passed"
