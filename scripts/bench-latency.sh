#!/usr/bin/env bash
# Builds the host benchmark in its own build folder and runs it under Wine: the latency from the core to the
# virtual port's client hop by hop with its overhead over the design's floor, the jitter of the clock's time
# slices, then the idle CPU of the running program, also as a ratio to its floor: a bare process that only
# waits on the same 10 ms multimedia timer under the same Wine, measured at the same time.
# Prints each measurement with its goal, figure and floor on one line; exits with 1 when a goal is missed. Not
# part of the tests.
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

# prefix_pids <executable> [module]: the processes of this prefix that run the executable (by the name the
# kernel keeps, at most 15 characters) and, when a module is named, have loaded it. Found by executable and
# prefix, never by parentage: Wine may run a program through "start.exe /exec", and the program's process is
# then no child of the launcher (its parent is process 1).
prefix_pids() {
    local dir
    for dir in /proc/[0-9]*; do
        [ "$(cat "$dir/comm" 2>/dev/null)" = "${1:0:15}" ] || continue
        { tr '\0' '\n' <"$dir/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        [ -z "${2:-}" ] || grep -q "$2" "$dir/maps" 2>/dev/null || continue
        echo "${dir#/proc/}"
    done
}

# prefix_pid <executable> [module]: the first such process that is not one of $known.
known=""
prefix_pid() {
    local pid
    for pid in $(prefix_pids "$@"); do
        case " $known " in *" $pid "*) continue ;; esac
        echo "$pid"
        return 0
    done
    return 1
}

# wait_for_pid <executable> <module>: the process, once it has loaded the module; empty after 30 s.
wait_for_pid() {
    local pid=""
    for _ in $(seq 60); do
        pid=$(prefix_pid "$1" "$2") && break
        pid=""
        sleep 0.5
    done
    echo "$pid"
}

# User plus system time in clock ticks (fields 14 and 15; the name in field 2 holds no spaces here).
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# A program of an earlier run in this prefix is never taken for this run's.
known=$(prefix_pids Pelkora3.exe; prefix_pids timer_floor.exe)
known=$(echo $known)
wine "$build/bin/Pelkora3.exe" >/dev/null 2>&1 &
pid=$(wait_for_pid Pelkora3.exe Pel3_64)
if [ -z "$pid" ]; then
    echo "idle CPU: goal < 1 % of one core, figure none (Pelkora3.exe was not found running in $WINEPREFIX): FAIL"
    exit 1
fi
# The floor runs beside the program, so both see the same machine.
"$build/wine-run.sh" "$build/bin/timer_floor.exe" $((idle_seconds + 15)) >/dev/null 2>&1 &
floor=$(wait_for_pid timer_floor.exe timer_floor.exe)
# Past the start-up work: the window is up and the clock runs.
sleep 5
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
    echo "idle CPU: goal < 1 % of one core, figure none (Pelkora3.exe ended during the measurement): FAIL"
    exit 1
fi
if [ -z "$floor" ]; then
    floor_before=0
    floor_after=0
fi
awk -v ticks=$((after - before)) -v floor=$((floor_after - floor_before)) -v hz="$(getconf CLK_TCK)" \
    -v start="$start" -v end="$end" -v floored="${floor:+1}" 'BEGIN {
    program = 100 * ticks / hz / (end - start)
    bare = 100 * floor / hz / (end - start)
    floorText = floored ? sprintf("%.2f %%", bare) : "none (timer_floor.exe did not start)"
    # Where a bare process on the same timer already takes 1 %, only the ratio below can judge the program.
    unreachable = floored && bare >= 1
    met = program < 1 || unreachable
    printf "idle CPU: goal < 1 %% of one core, figure %.2f %% over %.1f s, floor %s (a bare process waiting on the same 10 ms timer): %s\n",
        program, end - start, floorText, program < 1 ? "PASS" : unreachable ? "NOT JUDGED (the floor is over the goal)" : "FAIL"
    if (!floored || bare <= 0) {
        printf "idle CPU against its floor: goal <= 1.10 x floor, figure none (no floor measured): FAIL\n"
        exit 1
    }
    ratioMet = program / bare <= 1.1
    printf "idle CPU against its floor: goal <= 1.10 x floor, figure %.2f x, floor %.2f %%: %s\n",
        program / bare, bare, ratioMet ? "PASS" : "FAIL"
    exit met && ratioMet ? 0 : 1
}' || missed=1
# For comparison only: the server works for every process of the prefix, the program's timer among them.
if [ -n "$server" ]; then
    awk -v ticks=$((server_after - server_before)) -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" \
        'BEGIN { printf "wineserver meanwhile: %.2f %% of one core (no goal)\n", 100 * ticks / hz / (end - start) }'
fi
exit "$missed"
