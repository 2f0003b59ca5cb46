#!/usr/bin/env bash
# Checks that the packages are reproducible: clones the repository's last commit twice, into
# two folders of different paths, builds the packages in each, one after the other and under
# different umasks (022, then 077, which takes every bit from the group and others), and
# compares them byte for byte. Every date in the packages is the time of the last commit
# (SOURCE_DATE_EPOCH, which CPack takes from git when it is not set).
#   tests/reproducible.sh [WORKFLOW...]   (default: package windows, the .deb, the .tar.gz
#                                          and the Windows zip)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
workflows=("$@")
[[ $# -ne 0 ]] || workflows=(package windows)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# build FOLDER UMASK: a fresh clone in FOLDER, and its packages, built under UMASK.
build() {
    git clone -q "$root" "$1"
    for workflow in "${workflows[@]}"; do
        (cd "$1" && umask "$2" && cmake --workflow --preset "$workflow") >"$work/log" 2>&1 || {
            cat "$work/log"
            echo "reproducible: the $workflow workflow failed in $1"
            exit 1
        }
    done
}

echo "reproducible: building the packages of $(git -C "$root" log -1 --format=%h) twice"
build "$work/first" 022
build "$work/a/second/clone" 077

cd "$work/first"
packages=(build/*/packages/*.*)
if [[ ! -e "${packages[0]}" ]]; then
    echo "reproducible: the workflows ${workflows[*]} made no package"
    exit 1
fi
failures=0
for package in "${packages[@]}"; do
    if cmp "$package" "$work/a/second/clone/$package"; then
        echo "reproducible: $package is the same in both builds"
    else
        failures=$((failures + 1))
    fi
done
(cd "$work/a/second/clone" && ls build/*/packages/*.*) | sort >"$work/second"
printf '%s\n' "${packages[@]}" | sort | diff - "$work/second" ||
    failures=$((failures + 1))
if [[ $failures -ne 0 ]]; then
    echo "reproducible: the two builds differ"
    exit 1
fi
