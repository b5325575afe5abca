#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the set-up script against stand-ins for dpkg-query, apt-get, sudo, id and cmake, and checks what it
# tells the user: which packages it installs and why, and why it needs root when it is not root.
# Nothing is installed or built.
# Usage: setup_report_test.sh SETUP_SCRIPT
set -euo pipefail
setup_script=$(readlink -f "$1")

work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT
project=$work_dir/project
mkdir -p "$project/scripts" "$project/build"
cp "$setup_script" "$project/scripts/setup.sh"
touch "$project/build/CMakeCache.txt"

# The stand-ins log their calls. Only the tools named here are on the PATH, so a missing sudo is missing.
tools=$work_dir/bin
mkdir -p "$tools"
for tool in dirname grep; do ln -s "$(command -v "$tool")" "$tools/$tool"; done
cat >"$tools/dpkg-query" <<'EOF'
#!/bin/bash
name=${!#}
for missing in $MISSING_PACKAGES; do [ "$name" = "$missing" ] && exit 1; done
printf 'install ok installed'
EOF
cat >"$tools/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $* (as uid $FAKE_UID)" >>"$CALL_LOG"
EOF
cat >"$tools/sudo" <<'EOF'
#!/bin/bash
echo "sudo" >>"$CALL_LOG"
FAKE_UID=0 exec "$@"
EOF
cat >"$tools/id" <<'EOF'
#!/bin/bash
echo "$FAKE_UID"
EOF
cat >"$tools/cmake" <<'EOF'
#!/bin/bash
echo "cmake $*" >>"$CALL_LOG"
EOF
chmod +x "$tools"/*

failures=0
# run_setup NAME UID MISSING [with-sudo|without-sudo]: runs the set-up; leaves output, log and exit code.
run_setup() {
    local with_sudo=$4
    [ "$with_sudo" = with-sudo ] || mv "$tools/sudo" "$tools/sudo.off"
    : >"$work_dir/calls"
    set +e
    output=$(PATH=$tools FAKE_UID=$2 MISSING_PACKAGES=$3 CALL_LOG=$work_dir/calls \
        "$BASH" "$project/scripts/setup.sh" 2>&1)
    status=$?
    set -e
    [ "$with_sudo" = with-sudo ] || mv "$tools/sudo.off" "$tools/sudo"
    calls=$(cat "$work_dir/calls")
    echo "--- $1"
    echo "$output"
}
expect() { # expect DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then
        echo "ok: $description"
    else
        echo "FAIL: $description"
        failures=$((failures + 1))
    fi
}
has() { grep -qF -- "$2" <<<"$1"; }
lacks() { ! grep -qF -- "$2" <<<"$1"; }

run_setup "everything present" 1000 "" with-sudo
expect "builds" test "$status" -eq 0
expect "installs nothing" lacks "$calls" "apt-get"
expect "asks for no root" lacks "$calls" "sudo"
expect "builds into build/" has "$calls" "cmake --build $project/build"

run_setup "two packages missing, as root" 0 "xdotool libinih-dev" with-sudo
expect "succeeds" test "$status" -eq 0
expect "counts what is missing" has "$output" "; 2 missing"
expect "names each package with its reason" has "$output" "xdotool - clicks and key presses"
expect "names the second one too" has "$output" "libinih-dev - the INI parser behind samples.ini"
expect "does not name present packages" lacks "$output" "cmake - "
expect "installs exactly the missing ones" has "$calls" "install -y -qq --no-install-recommends libinih-dev xdotool"
expect "needs no sudo as root" lacks "$calls" "sudo"

run_setup "a package missing, not root, sudo there" 1000 "xvfb" with-sudo
expect "succeeds" test "$status" -eq 0
expect "says why it needs root" has "$output" "needs root"
expect "says it uses sudo" has "$output" "through sudo"
expect "installs as root through sudo" has "$calls" "install -y -qq --no-install-recommends xvfb (as uid 0)"

run_setup "a package missing, not root, no sudo" 1000 "xvfb" without-sudo
expect "stops with an error" test "$status" -ne 0
expect "says root is needed" has "$output" "needs root"
expect "tells the command to run as root" has "$output" "apt-get install xvfb"
expect "installs nothing" lacks "$calls" "apt-get"
expect "builds nothing" lacks "$calls" "cmake"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the set-up reports what it installs and why"
