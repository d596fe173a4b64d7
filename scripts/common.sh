# Shared by the scripts: Debian packages and build folders.
# shellcheck shell=bash

PEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PEL_BUILD64=${PEL_BUILD64:-$PEL_ROOT/build64}
PEL_BUILD32=${PEL_BUILD32:-$PEL_ROOT/build32}
PEL_JOBS=${PEL_JOBS:-$(nproc)}

# What the program needs to be built and run (scripts/run.sh).
PEL_RUN_PACKAGES=(
    cmake make
    g++-mingw-w64-x86-64-posix
    wine wine64
    xvfb
)
# Everything: the tests and the 32-bit core besides.
PEL_PACKAGES=(
    "${PEL_RUN_PACKAGES[@]}"
    mingw-w64 g++-mingw-w64-i686-posix
    xauth
    googletest libxml2-utils midicsv python3-mido
    clang-format
)

# pel_ensure_packages [packages...]: installs whichever of them (all of PEL_PACKAGES when none are named) is
# missing (apt-get update only when needed).
pel_ensure_packages() {
    [ $# -gt 0 ] || set -- "${PEL_PACKAGES[@]}"
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    pel_apt_get update -qq
    pel_apt_get install -y -qq "${missing[@]}" >/dev/null
}

# pel_apt_get <apt-get arguments...>: apt-get as root. Another package manager (automatic upgrades on a freshly
# started machine, a second install) may hold the package lock for minutes: this waits for it, saying so, up to
# PEL_APT_LOCK_WAIT seconds (300), where apt-get alone gives up at once.
pel_apt_get() {
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    local limit=${PEL_APT_LOCK_WAIT:-300} waited=0 errors status
    errors=$(mktemp) || return 1
    while :; do
        status=0
        DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@" 2>"$errors" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$errors" || [ "$waited" -ge "$limit" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        if [ "$waited" -eq 0 ]; then
            local span="$((limit / 60)) minutes" holder
            [ "$limit" -ge 120 ] || span="$limit seconds"
            holder=$(sed -n 's/.*held by \(process [0-9]* ([^)]*)\).*/\1/p' "$errors" | head -n 1)
            echo "Another package manager${holder:+, $holder,} holds the package lock: waiting up to $span..." >&2
        fi
        sleep 5
        waited=$((waited + 5))
    done
}

# pel_kernel_runs32: succeeds when the kernel executes 32-bit x86 programs (some kernels are built without).
# The probe is a 93-byte 32-bit Linux program that only exits with 0; it needs no 32-bit library.
pel_kernel_runs32() {
    mkdir -p "$PEL_BUILD32" || return 1
    local probe=$PEL_BUILD32/kernel-runs32
    printf '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08'\
'\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00'\
'\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00'\
'\x31\xdb\xb8\x01\x00\x00\x00\xcd\x80' >"$probe" && chmod +x "$probe" && "$probe" 2>/dev/null
}

# pel_can_run32: succeeds when this machine may run 32-bit Windows programs under Wine, installing Debian's
# 32-bit Wine (wine32:i386) when it is missing; otherwise says why. Only where the kernel runs 32-bit
# programs: elsewhere that Wine would only break the 64-bit prefix's set-up.
pel_can_run32() {
    if ! pel_kernel_runs32; then
        echo "this machine's kernel cannot execute 32-bit programs"
        return 1
    fi
    if dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
        return 0
    fi
    echo "Installing: wine32:i386" >&2
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if ! { dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386; } ||
        ! pel_apt_get update -qq ||
        ! pel_apt_get install -y -qq wine32:i386 >/dev/null; then
        echo "Debian's 32-bit Wine (wine32:i386) could not be installed"
        return 1
    fi
    # A prefix made before runs no 32-bit program: the tests make theirs again.
    rm -rf "$PEL_BUILD32"/wineprefix*
}

# pel_probe32 <32-bit build folder>: succeeds when Wine runs the 32-bit test programs here; otherwise says why.
pel_probe32() {
    pel_can_run32 || return 1
    if ! timeout 300 "$1/wine-run.sh" "$1/bin/base_tests.exe" --gtest_list_tests >/dev/null 2>&1; then
        echo "Wine could not start the 32-bit base_tests.exe"
        return 1
    fi
}

# pel_check_format: fails, naming each file, when a C++ source of the tree is not as the repository's
# .clang-format writes it.
pel_check_format() {
    local bad
    command -v clang-format >/dev/null || { echo "clang-format is missing: the format cannot be checked"; return 1; }
    bad=$(cd "$PEL_ROOT" && find core host driver hook tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
        { xargs -0 -n 50 -P "$PEL_JOBS" clang-format --dry-run --Werror 2>&1 || true; } |
        sed -n 's/^\([^ :]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
    [ -z "$bad" ] && return 0
    echo "Not formatted as .clang-format says (run clang-format -i on them):"
    printf '    %s\n' $bad
    return 1
}

# pel_build <folder> <toolchain> [targets...]
pel_build() {
    local dir=$1 toolchain=$2
    shift 2
    # PEL_WERROR only when given: a folder keeps its own setting otherwise, so that a script run without it does
    # not reconfigure (and rebuild) a folder that CI's setting built.
    local werror=()
    [ -z "${PEL_WERROR:-}" ] || werror=(-DPEL_WERROR="$PEL_WERROR")
    cmake -S "$PEL_ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PEL_ROOT/cmake/$toolchain" \
        "${werror[@]}" "${PEL_CMAKE_ARGS[@]}" >/dev/null
    if [ $# -eq 0 ]; then
        cmake --build "$dir" -j "$PEL_JOBS"
    else
        cmake --build "$dir" -j "$PEL_JOBS" --target "$@"
    fi
}
PEL_CMAKE_ARGS=()
