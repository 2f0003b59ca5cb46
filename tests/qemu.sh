#!/usr/bin/env bash
# Checks the programs for Linux on ARM: for each architecture, builds its packages
# (`cmake --workflow --preset arm64`, `armhf`), checks their names, the .deb's Architecture
# and Depends fields and that lintian passes it, takes the programs out of the .tar.gz (the .deb
# must hold the same files) and runs every program test case against them under Debian's
# qemu-user, from the same tables as on this system. qemu-user runs each program as a Linux
# process, so the cases that need /dev/full, a closed standard output, SIGPIPE, a folder as
# standard input or a limit on the size of files run here too.
#   tests/qemu.sh [arm64|armhf]...      (default: both)
set -euo pipefail

name=qemu
source "$(dirname "${BASH_SOURCE[0]}")/support/tables.sh"
declare -A triplet=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)
declare -A emulator=([arm64]=qemu-aarch64 [armhf]=qemu-arm)

architectures=("$@")
[[ ${#architectures[@]} -ne 0 ]] || architectures=(arm64 armhf)
missing=()
for architecture in "${architectures[@]}"; do
    if [[ -z "${triplet[$architecture]:-}" ]]; then
        echo "qemu: no such architecture: $architecture (arm64 or armhf)" >&2
        exit 1
    fi
    command -v "${triplet[$architecture]}-g++" >/dev/null ||
        missing+=("g++-${triplet[$architecture]}")
    command -v "${emulator[$architecture]}" >/dev/null || missing+=(qemu-user)
done
command -v dpkg-shlibdeps >/dev/null || missing+=(dpkg-dev)
command -v lintian >/dev/null || missing+=(lintian)
need_packages $(printf '%s\n' "${missing[@]}" | sort -u)

build_tables
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/default/CMakeCache.txt)"

for architecture in "${architectures[@]}"; do
    step "$architecture: building the packages" cmake --workflow --preset "$architecture"

    # The packages are named for the architecture, and the .deb says it and depends on that
    # architecture's C library alone (the C++ runtime is inside the programs).
    folder="build/$architecture/packages"
    top="consoleprograms-$version-Linux-$architecture"
    deb="$folder/consoleprograms_${version}_$architecture.deb"
    for package in "$deb" "$folder/$top.tar.gz"; do
        [[ -f "$package" ]] || {
            echo "qemu: $package is missing; $folder holds:" $(ls "$folder") >&2
            exit 1
        }
    done
    field="$(dpkg-deb -f "$deb" Architecture)"
    [[ "$field" == "$architecture" ]] || {
        echo "qemu: $deb says Architecture: $field" >&2
        exit 1
    }
    lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || {
        cat "$work/lintian"
        echo "qemu: lintian found errors or warnings in $deb" >&2
        exit 1
    }
    field="$(dpkg-deb -f "$deb" Depends)"
    [[ "$field" =~ ^libc6(:$architecture)?\ \(\>=\ [0-9.]+\)$ ]] || {
        echo "qemu: $deb should depend on the C library alone, not on '$field'" >&2
        exit 1
    }

    rm -rf "$work/tarball" "$work/deb"
    mkdir "$work/tarball"
    tar -xzf "$folder/$top.tar.gz" -C "$work/tarball"
    dpkg-deb -x "$deb" "$work/deb"
    bin="$work/tarball/$top/bin"
    for program in "${programs[@]}"; do
        cmp -s "$bin/$program" "$work/deb/usr/bin/$program" || {
            echo "qemu: $program differs between $top.tar.gz and $(basename "$deb")" >&2
            exit 1
        }
    done

    # Only the emulated machine's C library comes from the cross compiler's folder.
    export QEMU_LD_PREFIX="/usr/${triplet[$architecture]}"
    export TEST_RUNNER="$(command -v "${emulator[$architecture]}")" TEST_PROGRAM_DIR="$bin"
    # stdbuf's library would be preloaded into the emulator, not the program.
    export TEST_LACKS="stdbuf"
    run_tables "$architecture/"
done

end_tables "every case passed for the five programs of each package for ${architectures[*]}"
