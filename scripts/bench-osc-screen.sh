#!/usr/bin/env bash
# Builds the oscillator screen benchmark in its own build folder and runs it under Wine (in a private Xvfb when
# there is no display). Not part of the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${PEL_BUILD_BENCH:-$PEL_ROOT/build-bench}
pel_ensure_packages
PEL_CMAKE_ARGS=(-DPEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release)
pel_build "$build" toolchain-x86_64.cmake osc_screen_bench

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
"$build/wine-run.sh" "$build/bin/osc_screen_bench.exe"
