#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (under Xvfb when there is no display).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

pel_ensure_packages
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake

host="$PEL_BUILD64/bin/Pelkora3.exe"
if [ ! -f "$host" ]; then
    echo "The build made no $host." >&2
    exit 1
fi

export WINEPREFIX=${WINEPREFIX:-$PEL_BUILD64/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
"$PEL_ROOT/scripts/wine-session.sh" init "$WINEPREFIX"
# What the installer would record: the program folder, where the core finds its default data.
wine reg add 'HKCU\Software\Quenby Software\Pelkora 3\3.2' /v ProgDir /d "Z:${PEL_BUILD64//\//\\}\\bin" /f \
    >/dev/null 2>&1
# Wine's desktop process keeps the display it started with: let a server started without one end first.
timeout 30 wineserver -w || true
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" wine "$host" "$@"
fi
exec wine "$host" "$@"
