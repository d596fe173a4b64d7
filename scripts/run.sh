#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (under Xvfb when there is no display).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

pel_ensure_packages
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake

host="$PEL_BUILD64/bin/Pelkora3.exe"
if [ ! -f "$host" ]; then
    echo "Built the core ($PEL_BUILD64/bin). The host program is not part of this build yet."
    exit 0
fi

export WINEPREFIX=${WINEPREFIX:-$PEL_BUILD64/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" wine "$host" "$@"
fi
exec wine "$host" "$@"
