#!/usr/bin/env bash
# Draws the frame bitmaps and the icons of the host program with ImageMagick. The results are kept in the
# repository, so the build itself does not need ImageMagick; run this again only to change the artwork.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

light='#7d8fae'
mid='#4b5d7d'
dark='#27324a'
line='#141a28'

# Vertical strips: the caption (24 high) and the bottom edge (10 high), 21 wide so they tile.
convert -size 21x24 gradient:"$light-$dark" -fill "$line" -draw 'line 0,0 20,0' \
    -fill '#a9b8d2' -draw 'line 0,1 20,1' -alpha off -type TrueColor BMP3:frame-top.bmp
convert -size 21x10 gradient:"$mid-$dark" -fill "$line" -draw 'line 0,9 20,9' \
    -alpha off -type TrueColor BMP3:frame-bottom.bmp
# Side edges, 10 wide, shaded from the outside in.
convert -size 21x10 gradient:"$dark-$mid" -rotate 90 -fill "$line" -draw 'line 9,0 9,20' \
    -alpha off -type TrueColor BMP3:frame-right.bmp
convert -size 21x10 gradient:"$mid-$dark" -rotate 90 -fill "$line" -draw 'line 0,0 0,20' \
    -alpha off -type TrueColor BMP3:frame-left.bmp
# Corners: the caption and bottom strips with the outer line turned round the corner.
convert frame-top.bmp -fill "$line" -draw 'line 0,0 0,23' -alpha off -type TrueColor BMP3:frame-top-left.bmp
convert frame-top.bmp -fill "$line" -draw 'line 20,0 20,23' -alpha off -type TrueColor BMP3:frame-top-right.bmp
convert frame-bottom.bmp -fill "$line" -draw 'line 0,0 0,9' -alpha off -type TrueColor BMP3:frame-bottom-left.bmp
convert frame-bottom.bmp -fill "$line" -draw 'line 20,0 20,9' -alpha off -type TrueColor BMP3:frame-bottom-right.bmp

# The program icon: three white and two black keys on a blue tile, at 16 and 32 pixels.
keys() {
    local size=$1 out=$2
    local s=$((size / 16))
    convert -size "${size}x${size}" xc:none \
        -fill "$mid" -stroke "$line" -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) $((3 * s)),$((3 * s))" \
        -stroke none -fill white \
        -draw "rectangle $((2 * s)),$((3 * s)) $((5 * s - 1)),$((13 * s - 1))" \
        -draw "rectangle $((6 * s)),$((3 * s)) $((9 * s)),$((13 * s - 1))" \
        -draw "rectangle $((10 * s + 1)),$((3 * s)) $((13 * s + 1)),$((13 * s - 1))" \
        -fill black \
        -draw "rectangle $((4 * s)),$((3 * s)) $((6 * s)),$((9 * s - 1))" \
        -draw "rectangle $((9 * s)),$((3 * s)) $((11 * s)),$((9 * s - 1))" \
        "$out"
}
keys 16 "$tmp/keys16.png"
keys 32 "$tmp/keys32.png"
convert "$tmp/keys16.png" "$tmp/keys32.png" program.ico

# Tray icons: the keys, with a green lamp for MIDI thru and an orange lamp for the global keyboard.
# lamp <from> <to> <outline> <fill> <x>
lamp() { convert "$1" -stroke "$3" -fill "$4" -draw "circle $5,12 $(($5 + 3)),12" "$2"; }
cp "$tmp/keys16.png" "$tmp/idle.png"
lamp "$tmp/keys16.png" "$tmp/thru.png" '#0b5a1e' '#2ee05a' 11
lamp "$tmp/keys16.png" "$tmp/global.png" '#6a3c00' '#ffa024' 4
lamp "$tmp/global.png" "$tmp/both.png" '#0b5a1e' '#2ee05a' 11
for name in idle thru global both; do
    convert "$tmp/$name.png" "tray-$name.ico"
done
