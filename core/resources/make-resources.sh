#!/usr/bin/env bash
# Draws the core's red arrow cursor with ImageMagick. The result is kept in the repository, so the build itself
# does not need ImageMagick; run this again only to change the artwork.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A 32 x 32 arrow with its tip at the top-left pixel: red, outlined in black.
convert -size 32x32 xc:none -fill '#e00000' -stroke black -strokewidth 1 \
    -draw 'polygon 0,0 0,21 5,16 9,25 12,24 8,15 15,15' "$tmp/arrow.png"
convert "$tmp/arrow.png" -define icon:auto-resize=32 "$tmp/arrow.ico"

# An icon file becomes a cursor file with type 2 and the hot spot where the icon keeps planes and bit count.
python3 - "$tmp/arrow.ico" red-arrow.cur <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
assert struct.unpack_from("<HHH", data, 0) == (0, 1, 1), "one image expected"
struct.pack_into("<H", data, 2, 2)
struct.pack_into("<HH", data, 6 + 4, 0, 0)
open(sys.argv[2], "wb").write(data)
PY
