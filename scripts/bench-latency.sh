#!/usr/bin/env bash
# Builds the host benchmark in its own build folder and runs it under Wine: the latency from the core to the
# virtual port's client hop by hop with its overhead over the design's floor, the jitter of the clock's time
# slices, then the idle CPU of the running program, also as a ratio to its floor: a bare process that only
# waits on the same 10 ms multimedia timer under the same Wine, measured at the same time.
# Prints each measurement with its target; exits with 1 when a target is missed. Not part of the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The program needs a display: a private Xvfb when there is none.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

build=${PEL_BUILD_BENCH:-$PEL_ROOT/build-bench}
idle_seconds=${PEL_IDLE_SECONDS:-30}
pel_ensure_packages
PEL_CMAKE_ARGS=(-DPEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release)
pel_build "$build" toolchain-x86_64.cmake latency_bench timer_floor pelmidiport Pel3_64 Pelkora3

export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
"$PEL_ROOT/scripts/wine-session.sh" init "$WINEPREFIX"
# Wine's desktop process keeps the display it started with: a server left by an earlier run ends first, and
# this run's server ends with the run, the program with it.
timeout 30 wineserver -w || true
trap 'wineserver -k 2>/dev/null || true' EXIT

missed=0
"$build/wine-run.sh" "$build/bin/latency_bench.exe" || missed=1

# What the installer would record: the program folder, where the core finds its default data.
wine reg add 'HKCU\Software\Quenby Software\Pelkora 3\3.2' /v ProgDir /d "Z:${build//\//\\}\\bin" /f \
    >/dev/null 2>&1
# The program is measured by the id of the process started here, never mistaken for another run's program of
# the same name.
wine "$build/bin/Pelkora3.exe" >/dev/null 2>&1 &
program_pid=$!

# The server is no child of this script: a process of this prefix by its name; the prefix tells it from
# other builds'.
prefix_pid() {
    local dir pid
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        [ "$(cat "$dir/comm" 2>/dev/null)" = "$1" ] || continue
        tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        echo "$pid"
        return 0
    done
    return 1
}

# User plus system time in clock ticks (fields 14 and 15; the name in field 2 holds no spaces here).
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# started <pid> <executable> [module]: the process that runs the executable, once it has loaded the module:
# the started process itself when the launcher execs Wine's loader, otherwise the launcher's child.
started() {
    local p
    for p in "$1" $(ps -o pid= --ppid "$1" 2>/dev/null); do
        tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -qF "$2" || continue
        [ -z "${3:-}" ] || grep -q "$3" "/proc/$p/maps" 2>/dev/null || continue
        echo "$p"
        return 0
    done
    return 1
}

pid=""
for _ in $(seq 60); do
    pid=$(started "$program_pid" Pelkora3.exe Pel3_64) && break
    pid=""
    sleep 0.5
done
if [ -z "$pid" ]; then
    echo "idle CPU: Pelkora3.exe did not start: FAIL"
    exit 1
fi
# The floor runs beside the program, so both see the same machine.
"$build/wine-run.sh" "$build/bin/timer_floor.exe" $((idle_seconds + 15)) >/dev/null 2>&1 &
floor_pid=$!
# Past the start-up work: the window is up and the clock runs.
sleep 5
# The module check tells the Windows process from the launching shell, whose command line names the program too.
floor=$(started "$floor_pid" timer_floor.exe timer_floor.exe || true)
server=$(prefix_pid wineserver64 || prefix_pid wineserver || true)
before=$(cpu_ticks "$pid")
[ -z "$floor" ] || floor_before=$(cpu_ticks "$floor")
[ -z "$server" ] || server_before=$(cpu_ticks "$server")
start=$(date +%s.%N)
sleep "$idle_seconds"
after=$(cpu_ticks "$pid")
[ -z "$floor" ] || floor_after=$(cpu_ticks "$floor")
[ -z "$server" ] || server_after=$(cpu_ticks "$server")
end=$(date +%s.%N)
if [ ! -d "/proc/$pid" ]; then
    echo "idle CPU: Pelkora3.exe ended during the measurement: FAIL"
    exit 1
fi
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" 'BEGIN {
    percent = 100 * ticks / hz / (end - start)
    printf "idle CPU: %.2f %% of one core over %.1f s, target < 1 %%: %s\n", percent, end - start,
        percent < 1 ? "PASS" : "FAIL"
    exit percent < 1 ? 0 : 1
}' || missed=1
if [ -z "$floor" ]; then
    echo "idle CPU floor: timer_floor.exe did not start: FAIL"
    missed=1
else
    awk -v ticks=$((after - before)) -v floor=$((floor_after - floor_before)) -v hz="$(getconf CLK_TCK)" \
        -v start="$start" -v end="$end" 'BEGIN {
        program = 100 * ticks / hz / (end - start)
        bare = 100 * floor / hz / (end - start)
        if (bare <= 0) { printf "idle CPU floor: 0 %% (too short a run to compare): FAIL\n"; exit 1 }
        printf "idle CPU floor (bare 10 ms timer process): %.2f %% of one core; program / floor = %.2f, target <= 1.1: %s\n",
            bare, program / bare, program / bare <= 1.1 ? "PASS" : "FAIL"
        exit program / bare <= 1.1 ? 0 : 1
    }' || missed=1
fi
# For comparison only: the server works for every process of the prefix, the program's timer among them.
if [ -n "$server" ]; then
    awk -v ticks=$((server_after - server_before)) -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" \
        'BEGIN { printf "wineserver meanwhile: %.2f %% of one core (no target)\n", 100 * ticks / hz / (end - start) }'
fi
exit "$missed"
