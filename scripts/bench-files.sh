#!/usr/bin/env bash
# Builds the file-reading benchmark in its own build folder and runs it under Wine: banks, version-2 banks and
# step-sequence files of 1, 2, 4 and 8 MB, generated in a scratch folder, each loaded by the core object.
# Not part of the tests. Arguments pick one part ("bank", "zones", "sequence", "version2") and one size in MB.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=${PEL_BUILD_BENCH:-$PEL_ROOT/build-bench}
pel_ensure_packages
PEL_CMAKE_ARGS=(-DPEL_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release)
pel_build "$build" toolchain-x86_64.cmake files_bench
"$build/wine-run.sh" "$build/bin/files_bench.exe" "$@"
