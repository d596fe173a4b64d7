#!/usr/bin/env bash
# Installs what is missing, builds everything (64-bit and 32-bit, each with its tests) and runs every test under
# Wine: the 32-bit tests too when this machine can run 32-bit programs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

pel_ensure_packages
pel_check_format
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake
run32=""
skipped32=""
if [ -z "${PEL_SKIP32:-}" ]; then
    # The whole 32-bit tree: the core, the hook library and every test program of the core and the hook (the
    # host and the driver are 64-bit only), with the default data beside them. Its tests run where this machine
    # runs 32-bit programs; elsewhere they are only built.
    can32=""
    why=$(pel_can_run32) && can32=1
    pel_build "$PEL_BUILD32" toolchain-i686.cmake
    if [ -n "$can32" ] && why=$(pel_probe32 "$PEL_BUILD32"); then
        run32=1
    else
        skipped32="32-bit core, hook library and test programs built; their tests NOT run: $why"
    fi
    [ -z "$skipped32" ] || echo "$skipped32"
fi

# Window tests run on display lanes, a display each (the first is $DISPLAY when there is one) with a Wine prefix
# of its own, so that several run at once: one lane per core, three at most (PEL_DISPLAY_LANES sets the count).
lanes=${PEL_DISPLAY_LANES:-$((PEL_JOBS < 3 ? PEL_JOBS : 3))}
[ "$lanes" -ge 1 ] 2>/dev/null || lanes=1
xvfb_pids=()
cleanup() { [ ${#xvfb_pids[@]} -eq 0 ] || kill "${xvfb_pids[@]}" 2>/dev/null || true; }
trap cleanup EXIT
displays=()
[ -z "${DISPLAY:-}" ] || displays+=("$DISPLAY")
for n in $(seq 90 130); do
    [ ${#displays[@]} -lt "$lanes" ] || break
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pids+=($!)
    displays+=(":$n")
done
export DISPLAY=${displays[0]}
export PEL_LANE_DISPLAYS="${displays[*]}"
lane_spec() {
    local ids="" i
    for ((i = 0; i < ${#displays[@]}; ++i)); do
        ids+="${ids:+, }{\"id\": \"$i\", \"slots\": 1}"
    done
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": [%s]}]}\n' "$ids" >"$1/display-lanes-run.json"
    echo "$1/display-lanes-run.json"
}

status=0
spec=$(lane_spec "$PEL_BUILD64")
(cd "$PEL_BUILD64" && ctest --output-on-failure -j "$PEL_JOBS" --resource-spec-file "$spec" "$@") || status=1
if [ -n "$run32" ]; then
    echo "32-bit core tests:"
    spec=$(lane_spec "$PEL_BUILD32")
    (cd "$PEL_BUILD32" && ctest --output-on-failure -j "$PEL_JOBS" --resource-spec-file "$spec" "$@") || status=1
fi
[ -z "$skipped32" ] || echo "$skipped32"
exit "$status"
