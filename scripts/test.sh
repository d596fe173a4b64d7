#!/usr/bin/env bash
# Installs what is missing, builds everything (64-bit core, tests, 32-bit core with its tests) and runs every
# test under Wine: the 32-bit core's tests too when this machine can run 32-bit programs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

pel_ensure_packages
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake
run32=""
skipped32=""
if [ -z "${PEL_SKIP32:-}" ]; then
    # The core's own tests and the keyboard hook's: the host and the driver are 64-bit. Where they cannot run,
    # only the 32-bit core and hook library are built (the test programs take as long again to compile).
    if why=$(pel_can_run32); then
        pel_build "$PEL_BUILD32" toolchain-i686.cmake Pel3_32 Brask_32 base_tests backend_tests pel_tests hook_tests
        if why=$(pel_probe32 "$PEL_BUILD32"); then
            run32=1
        else
            skipped32="32-bit core tests: built, NOT run: $why"
        fi
    else
        pel_build "$PEL_BUILD32" toolchain-i686.cmake Pel3_32 Brask_32
        skipped32="32-bit core and hook library built; their tests NOT built or run: $why"
    fi
    [ -z "$skipped32" ] || echo "$skipped32"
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

status=0
(cd "$PEL_BUILD64" && ctest --output-on-failure -j "$PEL_JOBS" "$@") || status=1
if [ -n "$run32" ]; then
    echo "32-bit core tests:"
    (cd "$PEL_BUILD32" && ctest --output-on-failure -j "$PEL_JOBS" "$@") || status=1
fi
[ -z "$skipped32" ] || echo "$skipped32"
exit "$status"
