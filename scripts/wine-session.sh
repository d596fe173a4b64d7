#!/usr/bin/env bash
# init PREFIX: create the Wine prefix once (safe to call from several processes at once).
# start PREFIX: init, then keep a wineserver alive for the run; the same for PREFIX-laneN, a copy of PREFIX,
#   for each further display lane that PEL_LANE_DISPLAYS names (N = 1, 2...).
# stop PREFIX: stop those wineservers.
# Wine's processes never get the descriptor of the lock below (fd 9): a server would hold the lock for life.
set -euo pipefail
action=${1:?init, start or stop}
main_prefix=${2:?wine prefix}
export WINEPREFIX=$main_prefix
export WINEDEBUG=-all
# shellcheck disable=SC2086
lanes=$(printf '%s\n' ${PEL_LANE_DISPLAYS:-x} | wc -l)

# copy_prefix SOURCE TARGET: the system folders' programs and libraries (over 1 GB of the prefix, never written
# once wineboot has made them) are hard links; every other file is a copy of its own, as Wine writes the registry
# and the tests write their data there. Full copies of six prefixes filled a CI machine's disk.
copy_prefix() {
    if cp -al "$1" "$2" 2>/dev/null; then
        find "$2" -type f ! -iregex '.*\.\(dll\|exe\|drv\|sys\|nls\|ocx\|cpl\|acm\|tlb\|ax\|ds\|vxd\|com\|msstyles\)' \
            -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' sh {} +
    else
        # A file system without hard links: a full copy.
        rm -rf "$2"
        cp -a "$1" "$2"
    fi
}

# init_prefix [SOURCE]: a copy of the SOURCE prefix when it is given (seconds, where wineboot takes much longer).
init_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            if [ -n "${1:-}" ]; then
                rm -rf "$WINEPREFIX" "$WINEPREFIX.copy"
                copy_prefix "$1" "$WINEPREFIX.copy"
                mv "$WINEPREFIX.copy" "$WINEPREFIX"
            else
                mkdir -p "$WINEPREFIX"
                wineboot -i </dev/null >/dev/null 2>&1 9>&-
            fi
        fi
        # Without a window manager (Xvfb) Wine waits two seconds for each managed window it hides or destroys;
        # the test windows need no window manager.
        if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 9>&-
        fi
    ) 9>"$WINEPREFIX.lock"
}

# start_server: a server left by wineboot or test discovery would hold a test's output pipe open when it
# lingers; it is replaced with one persistent server detached from every pipe.
start_server() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    # The first program starts Wine's services, which would otherwise inherit a test's pipes.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

case "$action" in
init)
    init_prefix
    ;;
start)
    init_prefix
    # The copies are made while no server writes the prefix.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    for ((lane = 1; lane < lanes; ++lane)); do
        WINEPREFIX=$main_prefix-lane$lane init_prefix "$main_prefix"
    done
    for ((lane = 0; lane < lanes; ++lane)); do
        WINEPREFIX=$main_prefix
        [ "$lane" -eq 0 ] || WINEPREFIX=$main_prefix-lane$lane
        start_server
    done
    ;;
stop)
    for prefix in "$main_prefix" "$main_prefix"-lane*; do
        [ -d "$prefix" ] || continue
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    ;;
*)
    echo "usage: $0 init|start|stop PREFIX" >&2
    exit 2
    ;;
esac
