#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package built by check_package.sh with apt-get, starts the installed program in a
# real X server the way the desktop entry says (its Exec in its Path), ends it through File > Exit and
# removes the package again.
# It changes the system's packages, so it runs only as root and only when asked with ZRV_TEST_INSTALL=1;
# otherwise it is skipped. It leaves an installed zorvane of the user's alone.
# ZRV_TEST_DISPLAY picks the X display number; ZRV_SCREENSHOT_DIR, if set, receives the screen as XWD.
# Usage: install_and_start.sh BUILD_DIR
set -euo pipefail
build_dir=$1
skip=77

if [ "${ZRV_TEST_INSTALL:-}" != 1 ]; then
    echo "skipped: installs a system package; set ZRV_TEST_INSTALL=1 (as root) to run it"
    exit $skip
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit $skip
fi
if dpkg-query -W -f='${Status}' zorvane 2>/dev/null | grep -q "install ok installed"; then
    echo "skipped: a zorvane package is installed already, and this test would remove it"
    exit $skip
fi

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_session.sh"
xvfb_pid=""
program_pid=""
cleanup() {
    end_session
    if dpkg-query -W zorvane >/dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zorvane >/dev/null || true
    fi
}
trap cleanup EXIT

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 "$@"; }
# As the README says, from the build folder.
(cd "$build_dir" && apt_get install -y -qq ./zorvane_*.deb)
echo "installed $(dpkg-query -W zorvane)"

entry=/usr/share/applications/org.zorvane.Zorvane.desktop
entry_key() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$entry" | head -n 1; }
# Field codes such as %f stand for files the menu would pass; the entry has none to give.
read -r -a command <<<"$(entry_key Exec | sed 's/ %[a-zA-Z]//g')"
work_dir=$(entry_key Path)
echo "desktop entry: Exec=${command[*]} Path=$work_dir"

start_xvfb "${ZRV_SCREENSHOT_DIR:-}"
(cd "$work_dir" && exec "${command[@]}") &
program_pid=$!
wait_for_main_window 10
echo "ok: the main window appeared"

running=$(readlink -f "/proc/$program_pid/exe")
[ "$running" = /usr/bin/zorvane ] || { echo "FAIL: running $running, not the installed program"; exit 1; }
echo "ok: the program running is the installed one"
cwd=$(readlink -f "/proc/$program_pid/cwd")
[ "$cwd" = "$work_dir" ] || { echo "FAIL: working directory $cwd, not $work_dir"; exit 1; }
echo "ok: it runs in the installed data folder"
sleep 1
if [ -n "${ZRV_SCREENSHOT_DIR:-}" ]; then
    cp "$ZRV_SCREENSHOT_DIR/Xvfb_screen0" "$ZRV_SCREENSHOT_DIR/installed-main-window.xwd"
fi

exit_through_file_menu "$program_pid"
program_pid=""
echo "ok: it ended through File > Exit"

apt_get remove -y -qq zorvane
if [ -e /usr/bin/zorvane ] || dpkg-query -W -f='${Status}' zorvane 2>/dev/null | grep -q "ok installed"; then
    echo "FAIL: the package is still installed after apt-get remove"
    exit 1
fi
echo "ok: apt-get remove took the package away"
