#!/usr/bin/env bash
# Installs what is missing, builds everything (64-bit core, tests, 32-bit core) and runs every test under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

pel_ensure_packages
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake
if [ -z "${PEL_SKIP32:-}" ]; then
    PEL_CMAKE_ARGS=(-DPEL_BUILD_TESTS=OFF)
    pel_build "$PEL_BUILD32" toolchain-i686.cmake Pel3_32
fi

# Window tests need a display: use a private Xvfb when there is none.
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

cd "$PEL_BUILD64"
ctest --output-on-failure -j "$PEL_JOBS" "$@"
