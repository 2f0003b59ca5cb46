#!/usr/bin/env bash
# Checks the Windows programs: builds the .zip (`cmake --workflow --preset windows`), takes the
# five .exe files out of it and runs every program test case against them under Wine, from the
# same tables as on this system. Windows writes its text with \r\n line ends, so \r\n counts as
# \n in standard output and in output1.txt. CI runs it. Wine keeps its set-up in build/wine,
# made on the first run (which takes a while longer).
#   tests/windows.sh
set -euo pipefail

name=windows
source "$(dirname "${BASH_SOURCE[0]}")/support/tables.sh"

missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
command -v wine >/dev/null && command -v wineserver >/dev/null || missing+=(wine wine64)
need_packages "${missing[@]}"

export WINEPREFIX="$root/build/wine" WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

step "building the .zip" cmake --workflow --preset windows
build_tables

zips=(build/windows/packages/*.zip)
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$root/${zips[0]}")
folders=("$work"/zip/*/)
expected="$(printf '%s\n' LICENSE README.txt "${programs[@]/%/.exe}" | sort)"
found="$(cd "${folders[0]}" && find . -type f -printf '%P\n' | sort)"
if [[ "$found" != "$expected" ]]; then
    echo "windows: the zip should hold" $expected "and nothing else, not" $found >&2
    exit 1
fi

# README.txt, in Windows line ends, gives the English of every Vietnamese text: the section
# VIETNAMESE TEXTS of each manual page that has one, as man shows it in 80 columns.
readme="${folders[0]}README.txt"
if grep -q -v $'\r$' "$readme"; then
    echo "windows: README.txt has lines that do not end in \\r\\n" >&2
    exit 1
fi
for program in "${programs[@]}"; do
    section="$(groff -man -Tascii -P-cbou -rLL=78n "$root/$program/$program.1" |
        sed -n '/^VIETNAMESE TEXTS$/,/^[A-Z]/{/^[A-Z]/d;p}')"
    if [[ -n "$section" && "$(tr -d '\r' <"$readme")" != *$'\n'"$program"$'\n'*"$section"* ]]; then
        echo "windows: README.txt lacks the section VIETNAMESE TEXTS of $program.1" >&2
        exit 1
    fi
done

# The first start of Wine sets up its folder, and every start is quick while its server stays.
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p
step "starting Wine" wineboot --init

export TEST_RUNNER="$(command -v wine)" TEST_PROGRAM_DIR="${folders[0]}" TEST_PROGRAM_SUFFIX=.exe
# Wine runs each .exe on this system's files and pipes, so /dev/full, a closed standard output,
# a reader that has gone, a folder as standard input and a link to /dev/full reach the program
# as failed writes and reads, as a full disk or a closed pipe would on Windows. Only a limit on
# the size of files cannot be tried (Wine writes files of its own, which the limit would break),
# nor stdbuf, whose library would reach Wine rather than the program.
export TEST_CRLF=1 TEST_LACKS="file-size-limit stdbuf"
run_tables
end_tables "every case that can hold under Wine passed for the five programs in $(basename "${zips[0]}")"
