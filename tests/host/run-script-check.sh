#!/usr/bin/env bash
# scripts/run.sh as a first-time user runs it without a display, on this build's binaries in a scratch folder
# (a fresh Wine prefix), then Ctrl-C as the terminal sends it once the program is up. The program must have
# written its settings as after Exit, the output must hold no sound-system noise, and no Wine process or
# Xvfb of the script may remain.
set -euo pipefail
bin=${1:?bin folder of the build}
scratch=${2:?scratch folder}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
prefix=$scratch/wineprefix
out=$scratch/run.out
fail() {
    echo "FAIL: $*" >&2
    echo "--- output of run.sh:" >&2
    cat "$out" >&2 || true
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
# A copy of the build's program folder made of links: the script only reads it.
cp -rs "$bin" "$scratch/bin"

# Started as a terminal starts a command: leader of a process group of its own, Ctrl-C not ignored (as it
# would be for a background command without job control).
set -m
env -u DISPLAY -u WINEPREFIX -u WINEDEBUG PEL_RUN_BUILD="$scratch" PEL_RUN_SKIP_BUILD=1 \
    "$root/scripts/run.sh" >"$out" 2>&1 </dev/null &
script=$!
set +m

deadline=$((SECONDS + 240))
until grep -q "Pelkora 3 is running" "$out"; do
    kill -0 "$script" 2>/dev/null || fail "run.sh ended before the program was up"
    [ $SECONDS -lt $deadline ] || fail "the program was not up in time"
    sleep 0.2
done
kill -INT -- "-$script"
code=0
wait "$script" || code=$?
[ "$code" -eq 0 ] || fail "run.sh ended with $code after Ctrl-C"
grep -q "Pelkora 3 has ended" "$out" || fail "no word that the program ended"

# Every value the program wrote lies in its key's section of user.reg, which the ended Wine server saved.
section=$(awk '/^\[Software\\\\Quenby Software\\\\Pelkora 3\\\\3.2\]/ { on = 1; next } /^\[/ { on = 0 } on' \
    "$prefix/user.reg")
for value in LastWindowPosition DefaultBank EnabledMidiOutputs; do
    grep -q "^\"$value\"=" <<<"$section" || fail "the setting $value was not written at the end"
done

# Only the script's own lines: nothing from Wine or the launcher; and no word of the missing sound card even
# in Wine's log. Wine's RPC service may be slow to start on a loaded machine: not the program's noise.
if grep -v 'err:ole:start_rpcss' "$out" "$scratch/wine.log" | grep -Ei 'alsa|snd|cannot find card|fixme:|err:|wine32' >&2
then
    fail "noise in the output or about the sound card"
fi

# Nothing the script started lives on: every such process carries the scratch folder in its environment.
left=()
for environ in /proc/[0-9]*/environ; do
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF -e "PEL_RUN_BUILD=$scratch" -e "WINEPREFIX=$prefix"; then
        pid=${environ#/proc/}
        left+=("${pid%/environ}: $({ tr '\0' ' ' <"/proc/${pid%/environ}/cmdline"; } 2>/dev/null)")
    fi
done
[ ${#left[@]} -eq 0 ] || fail "processes left behind: ${left[*]}"
echo "run.sh started the program, ended it on Ctrl-C with its settings written, and left nothing behind."
