#!/usr/bin/env bash
# Pictures of the GUI for review: builds the gallery, runs it under Wine (in a private Xvfb when there is no
# display) and writes one PNG per window, widget and state into the folder given (default build64/screenshots).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=$(realpath -m "${1:-$PEL_BUILD64/screenshots}")
pel_ensure_packages imagemagick
pel_build "$PEL_BUILD64" toolchain-x86_64.cmake gui_gallery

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

rm -rf "$out"
mkdir -p "$out"
"$PEL_ROOT/scripts/wine-session.sh" init "$PEL_BUILD64/wineprefix"
export WINEPREFIX="$PEL_BUILD64/wineprefix" WINEDEBUG=-all PEL_GALLERY_DIR="Z:${out//\//\\}"
(cd "$PEL_BUILD64/bin" && wine gui_gallery.exe --gtest_color=no >/dev/null) || echo "The gallery ended with an error; its pictures so far are kept."
for bmp in "$out"/*.bmp; do
    convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
done
echo "Pictures in $out:"
ls "$out"
