#!/bin/sh
# Reads the MIDI files that the recorder tests left in a folder with two independent readers, midicsv and
# mido. Each must read every .mid file without complaint, and for each X.mid.expect (lines
# "on|off NOTE SECONDS") both must find exactly those note events at those times, within one tick (5 ms).
set -eu
folder=${1:?folder}
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# The note events as midicsv reads them, with their times in seconds from the tempo events.
midicsv_times() {
    midicsv "$1" 2>"$1.midicsv-errors" >"$1.csv"
    if [ -s "$1.midicsv-errors" ]; then
        echo "$1: midicsv complains:" >&2
        cat "$1.midicsv-errors" >&2
        return 1
    fi
    awk -F', *' '
        BEGIN { tempo = 500000; division = 0; seconds = 0; last = 0 }
        $3 == "Header" { division = $6; next }
        division > 0 && ($3 == "Tempo" || $3 == "Note_on_c" || $3 == "Note_off_c") {
            seconds += ($2 - last) * tempo / 1000000 / division
            last = $2
        }
        $3 == "Tempo" { tempo = $4 }
        $3 == "Note_on_c" { printf "on %d %.6f\n", $5, seconds }
        $3 == "Note_off_c" { printf "off %d %.6f\n", $5, seconds }
    ' "$1.csv"
}

# The note events as mido reads them; mido applies the tempo itself.
mido_times() {
    "$python" -c '
import sys
import mido
seconds = 0.0
for message in mido.MidiFile(sys.argv[1]):
    seconds += message.time
    if message.type in ("note_on", "note_off"):
        print("%s %d %.6f" % (message.type[5:], message.note, seconds))
' "$1"
}

# compare <reader> <file> <got>: the same events as the expect file, each within 5 ms.
compare() {
    if ! printf '%s\n' "$3" | awk -v reader="$1" -v file="$2" '
        NR == FNR { want[NR] = $0; count = NR; next }
        {
            got = FNR
            split(want[FNR], w, " ")
            diff = $3 - w[3]
            if (diff < 0) diff = -diff
            if ($1 != w[1] || $2 != w[2] || diff > 0.005 + 1e-9) {
                printf "%s: %s reads \"%s\", expected \"%s\"\n", file, reader, $0, want[FNR] > "/dev/stderr"
                bad = 1
            }
        }
        END {
            if (got != count) {
                printf "%s: %s reads %d note events, expected %d\n", file, reader, got, count > "/dev/stderr"
                bad = 1
            }
            exit bad
        }' "$2.expect" -; then
        return 1
    fi
}

found=0
for file in "$folder"/*.mid; do
    [ -e "$file" ] || continue
    found=1
    fromMidicsv=$(midicsv_times "$file")
    fromMido=$(mido_times "$file")
    if [ -e "$file.expect" ]; then
        compare midicsv "$file" "$fromMidicsv"
        compare mido "$file" "$fromMido"
    fi
done
if [ "$found" = 0 ]; then
    echo "no MIDI files in $folder" >&2
    exit 1
fi
echo "midicsv and mido: MIDI files in $folder read as expected"
