#!/usr/bin/env bash
# init PREFIX: create the Wine prefix once (safe to call from several processes at once).
# start PREFIX: init, then keep a wineserver alive for the run.
# stop PREFIX: stop that wineserver.
# Wine's processes never get the descriptor of the lock below (fd 9): a server would hold the lock for life.
set -euo pipefail
action=${1:?init, start or stop}
export WINEPREFIX=${2:?wine prefix}
export WINEDEBUG=-all

init_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            mkdir -p "$WINEPREFIX"
            wineboot -i </dev/null >/dev/null 2>&1 9>&-
        fi
        # Without a window manager (Xvfb) Wine waits two seconds for each managed window it hides or destroys;
        # the test windows need no window manager.
        if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 9>&-
        fi
    ) 9>"$WINEPREFIX.lock"
}

case "$action" in
init)
    init_prefix
    ;;
start)
    init_prefix
    # A server left by wineboot or test discovery would hold a test's output pipe open when it
    # lingers; replace it with one persistent server detached from every pipe.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    # The first program starts Wine's services, which would otherwise inherit a test's pipes.
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: $0 init|start|stop PREFIX" >&2
    exit 2
    ;;
esac
