#!/usr/bin/env bash
# Builds the start-up benchmark in its own build folder and runs it under Wine: the time from starting the
# program to a frame whose message loop answers and from its Close to the end of its process, with the default
# bank and with banks of many oscillators, layers and zones, beside a bare window program started the same way.
# Prints goal, figure and floor on one line each; exits with 1 when a goal is missed. Not part of the tests.
# An argument names the folder of another build's program to measure (a Windows path).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The program needs a display: a private Xvfb when there is none.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

build=${PEL_BUILD_BENCH:-$PEL_ROOT/build-bench}
pel_ensure_packages
PEL_CMAKE_ARGS=(-DPEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release)
pel_build "$build" toolchain-x86_64.cmake startup_bench pelmidiport Pel3_64 Pelkora3

export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
"$PEL_ROOT/scripts/wine-session.sh" init "$WINEPREFIX"
# One program per Wine server, which keeps the display it started with: a server left by an earlier run ends
# first, and this run's server ends with the run.
timeout 30 wineserver -w || true
trap 'wineserver -k 2>/dev/null || true' EXIT
# The sound system's complaints of each started program are left out.
status=0
"$build/wine-run.sh" "$build/bin/startup_bench.exe" "$@" 2>&1 | { grep -v '^ALSA lib' || true; } || status=$?
exit "$status"
