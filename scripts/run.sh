#!/usr/bin/env bash
# Builds what the program needs (in build-run, no tests) and starts it under Wine, on a virtual display when
# there is none. Ctrl-C ends the program through its own shut-down, then the script's Wine server and Xvfb.
# Arguments go to the program ("hide" starts it hidden). PEL_RUN_BUILD names the build folder;
# PEL_RUN_SKIP_BUILD=1 starts what its bin folder already holds (the test of this script does).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${PEL_RUN_BUILD:-$PEL_ROOT/build-run}
bin=$build/bin
host=$bin/Pelkora3.exe
say() { printf '%s\n' "$*"; }
# Paths as the user sees them: relative to the current folder when they lie inside it.
show() { case $1 in "$PWD"/*) printf '%s' "${1#"$PWD"/}" ;; *) printf '%s' "$1" ;; esac; }

if [ -z "${PEL_RUN_SKIP_BUILD:-}" ]; then
    pel_ensure_packages "${PEL_RUN_PACKAGES[@]}"
    started=$SECONDS
    targets=(Pelkora3 pelmidiport Brask_64 default_data pelframe)
    if [ -f "$build/CMakeCache.txt" ]; then
        # A configured build configures itself again when a CMake file changed.
        say "Bringing the build in $(show "$build") up to date..."
        build_step() { cmake --build "$build" -j "$PEL_JOBS" --target "${targets[@]}"; }
    else
        say "Building Pelkora 3 in $(show "$build") (the first build takes a minute or two)..."
        PEL_CMAKE_ARGS=(-DPEL_BUILD_TESTS=OFF)
        build_step() { pel_build "$build" toolchain-x86_64.cmake "${targets[@]}"; }
    fi
    mkdir -p "$build"
    if ! build_step >"$build/build.log" 2>&1; then
        tail -n 30 "$build/build.log" >&2
        say "The build failed; its full output is in $(show "$build/build.log")." >&2
        exit 1
    fi
    say "Built in $((SECONDS - started)) s (output in $(show "$build/build.log"))."
fi
if [ ! -f "$host" ]; then
    say "There is no $(show "$host") to start." >&2
    exit 1
fi

# The script's own prefix unless the caller chose one; only its own Wine server is ended by force.
own_prefix=""
if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX=$build/wineprefix
    own_prefix=1
fi
# Wine's errors show; its fixme notes, its hints about missing MIDI synthesizers and the like, and the
# launcher's hint about 32-bit Wine do not.
export WINEDEBUG=${WINEDEBUG:--all,err+all,-winediag}

xvfb_pid=""
program_pid=""
cleanup() {
    trap - EXIT INT TERM HUP
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        say "Pelkora 3 did not end by itself; ending it and its Wine server by force." >&2
        wineserver -k 2>/dev/null || true
    fi
    # The program's end leaves Wine's own services; they end with the server a few seconds later.
    if ! timeout 30 wineserver -w 2>/dev/null; then
        if [ -n "$own_prefix" ]; then
            wineserver -k 2>/dev/null || true
        else
            say "Other programs still use the Wine prefix $(show "$WINEPREFIX"); its Wine server is left running."
        fi
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}

# Wine's desktop keeps the display it started with: a server left from an earlier start must end first. One
# that stays is in use, most likely by Pelkora 3 started before: that one is left alone.
if ! timeout 10 wineserver -w 2>/dev/null; then
    say "Wine programs are running in the prefix $(show "$WINEPREFIX"); is Pelkora 3 running already?" >&2
    exit 1
fi

trap cleanup EXIT
# Children run in sessions of their own, so that Ctrl-C reaches only this script, which then ends them in order.
if [ -z "${DISPLAY:-}" ]; then
    display_file=$(mktemp)
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    until [ -s "$display_file" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; do
        sleep 0.1
    done
    display=$(cat "$display_file")
    rm -f "$display_file"
    if [ -z "$display" ]; then
        say "Xvfb did not start, and there is no display to show the program on." >&2
        exit 1
    fi
    export DISPLAY=:$display
    say "There is no display: Pelkora 3 runs on the virtual display $DISPLAY. To see it, connect a VNC viewer"
    say "through 'x11vnc -display $DISPLAY -localhost', or run this script in a desktop session."
fi
trap 'exit 130' INT TERM HUP

[ -f "$WINEPREFIX/system.reg" ] || say "Creating the Wine prefix $(show "$WINEPREFIX") (once; about half a minute)..."
# Wine's first programs start its desktop and services, which live on after them: in a session of their own.
setsid -w "$PEL_ROOT/scripts/wine-session.sh" init "$WINEPREFIX"
# Without a MIDI sequencer Wine's sound driver has nothing to offer and only reports the missing sound card.
if [ -e /dev/snd/seq ]; then
    setsid -w wine reg delete 'HKCU\Software\Wine\Drivers' /v Audio /f >/dev/null 2>&1 || true
else
    setsid -w wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
fi
settings_key='HKCU\Software\Quenby Software\Pelkora 3\3.2'
# What the installer would record: the program folder, where the program finds its default data.
setsid -w wine reg add "$settings_key" /v ProgDir /d "Z:${bin//\//\\}" /f >/dev/null 2>&1

data="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Quenby Software/Pelkora 3"
# Wine's own messages go to a log: they are shown when the program fails.
wine_log=$build/wine.log
: >"$wine_log"
show_wine_log() {
    if [ -s "$wine_log" ]; then
        say "Wine's last messages (all of them in $(show "$wine_log")):" >&2
        tail -n 20 "$wine_log" >&2
    fi
}
say "Starting Pelkora 3."
say "  Its data folder: $(show "$data")"
say "  Its settings:    $settings_key in $(show "$WINEPREFIX/user.reg")"
say "                   (WINEPREFIX=$WINEPREFIX wine reg query '$settings_key')"
say "  Wine's messages: $(show "$wine_log")"
setsid wine "$host" "$@" </dev/null >>"$wine_log" 2>&1 &
program_pid=$!

interrupted=""
status=""
trap 'interrupted=1' INT TERM HUP
setsid wine "$bin/pelframe.exe" wait 120 </dev/null >>"$wine_log" 2>&1 &
waiter=$!
finished=""
code=0
wait -n -p finished "$waiter" "$program_pid" || code=$?
if [ "$finished" = "$program_pid" ]; then
    status=$code
elif [ "$finished" = "$waiter" ] && [ "$code" -eq 0 ]; then
    say "Pelkora 3 is running. End it with Exit in its tray menu or by closing its window, or press Ctrl-C here."
elif [ -z "$interrupted" ]; then
    say "Pelkora 3 has shown no window yet." >&2
    show_wine_log
fi
kill "$waiter" 2>/dev/null || true
disown "$waiter" 2>/dev/null || true

# Closes the frame as its Close command does: the program runs its own shut-down and writes its settings.
close_program() {
    trap '' INT TERM HUP
    say "Ending Pelkora 3 through its own shut-down, so that it writes its settings..."
    setsid -w wine "$bin/pelframe.exe" close 60 </dev/null >>"$wine_log" 2>&1 || true
    # Started while the signals are ignored, so it ignores TERM as well.
    sleep 60 &
    local timer=$! finished=""
    status=0
    wait -n -p finished "$program_pid" "$timer" || status=$?
    if [ "$finished" = "$timer" ]; then
        say "Pelkora 3 did not end within a minute; ending it by force." >&2
        wineserver -k 2>/dev/null || true
        status=0
        wait "$program_pid" || status=$?
    else
        kill -KILL "$timer" 2>/dev/null || true
        wait "$timer" 2>/dev/null || true
    fi
}

# A trapped signal interrupts the wait; the loop then tells it from the program's end by the flag.
while [ -z "$status" ]; do
    if [ -n "$interrupted" ]; then
        close_program
        break
    fi
    code=0
    wait "$program_pid" || code=$?
    if [ -z "$interrupted" ] || ! kill -0 "$program_pid" 2>/dev/null; then
        status=$code
    fi
done
program_pid=""
if [ "$status" -ne 0 ]; then
    say "Pelkora 3 ended with exit code $status." >&2
    show_wine_log
    exit "$status"
fi
say "Pelkora 3 has ended; stopping Wine$([ -n "$xvfb_pid" ] && printf ' and the virtual display')."
cleanup
say "Done."
