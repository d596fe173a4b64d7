#!/bin/sh
# Reads the MIDI files that the oscillator screen's tests left in a folder with midicsv. For each X.mid.expect
# ("CONTROLLER MIN MAX STOP") the controller's values in X.mid must each lie within MIN..MAX or be the stop
# value, must reach both MIN and MAX, and must end with the stop value.
set -eu
folder=${1:?folder}
found=0
for expect in "$folder"/*.mid.expect; do
    [ -e "$expect" ] || continue
    found=1
    file=${expect%.expect}
    midicsv "$file" 2>"$file.midicsv-errors" >"$file.csv"
    if [ -s "$file.midicsv-errors" ]; then
        echo "$file: midicsv complains:" >&2
        cat "$file.midicsv-errors" >&2
        exit 1
    fi
    read -r controller min max stop <"$expect"
    if ! awk -F', *' -v c="$controller" -v lo="$min" -v hi="$max" -v stop="$stop" '
        $3 == "Control_c" && $5 == c {
            count++
            last = $6
            if ($6 == lo) low = 1
            if ($6 == hi) high = 1
            if (($6 < lo || $6 > hi) && $6 != stop) { print "value " $6 " outside " lo ".." hi; bad = 1 }
        }
        END {
            if (count < 3) { print "only " count " values of controller " c; exit 1 }
            if (!low || !high) { print "the sweep does not reach " lo " and " hi; exit 1 }
            if (last != stop) { print "the last value is " last ", not the stop value " stop; exit 1 }
            exit bad
        }' "$file.csv" >&2; then
        echo "$file: the sweep of controller $controller is not as expected" >&2
        exit 1
    fi
done
if [ "$found" = 0 ]; then
    echo "no MIDI files to check in $folder" >&2
    exit 1
fi
echo "midicsv: the sweeps in $folder are as expected"
