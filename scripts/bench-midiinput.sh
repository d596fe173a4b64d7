#!/usr/bin/env bash
# Builds the MIDI-input benchmark in its own build folder and runs it under Wine: each kind of event with its
# post against the floor, a bare post of the same message measured in the same run. Prints goal, figure and
# floor on one line each; exits with 1 when a goal is missed. Not part of the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${PEL_BUILD_BENCH:-$PEL_ROOT/build-bench}
pel_ensure_packages
PEL_CMAKE_ARGS=(-DPEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release)
pel_build "$build" toolchain-x86_64.cmake midiinput_bench
"$build/wine-run.sh" "$build/bin/midiinput_bench.exe"
