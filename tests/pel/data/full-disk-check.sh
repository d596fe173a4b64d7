#!/bin/sh
# Runs the given test cases with PEL_FULL_DISK_DIR naming a small file system that is full but for an old
# file "saved.prg" holding "kept". Exits with 77 (skipped) where this user cannot mount one.
set -u
winerun=${1:?wine-run} exe=${2:?test program} filter=${3:?gtest filter}
dir=$(mktemp -d)
if ! mount -t tmpfs -o size=64k tmpfs "$dir" 2>/dev/null; then
    echo "not run: a small file system cannot be mounted here"
    rmdir "$dir"
    exit 77
fi
trap 'umount "$dir"; rmdir "$dir"' EXIT
printf 'kept' >"$dir/saved.prg"
dd if=/dev/zero of="$dir/filler" bs=4096 2>/dev/null
[ "$(df -P "$dir" | awk 'NR == 2 { print $4 }')" -eq 0 ] || { echo "the file system did not fill up"; exit 1; }
PEL_FULL_DISK_DIR="Z:$dir" "$winerun" "$exe" "--gtest_filter=$filter" --gtest_color=no
