#!/usr/bin/env bash
# GDI stress of the controls screen (not run by the tests): thousands of rebuilds of a grid of every widget
# kind with repaints in between, after which the process's GDI object count must be what it was and new
# GDI objects can still be made. Usage: scripts/stress-controls-gdi.sh [rounds] (default 2000).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

rounds=${1:-2000}
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake gui_tests

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        break
    done
fi

"$PEL_ROOT/scripts/wine-session.sh" init "$PEL_BUILD64/wineprefix"
export WINEPREFIX="$PEL_BUILD64/wineprefix" WINEDEBUG=-all PEL_CONTROLS_GDI_ROUNDS="$rounds"
cd "$PEL_BUILD64/bin"
wine gui_tests.exe --gtest_color=no \
    --gtest_filter=ControlGridTest.WidgetsRebuildsAndRepaintsLeaveNoGdiObjectsBehind
