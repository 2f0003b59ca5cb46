#!/usr/bin/env bash
# Checks the WebAssembly programs: builds them (`cmake --workflow --preset wasm`) and runs the
# program test tables against build/wasm/bin/*.wasm under Node's WASI, started by
# tests/wasi-run.mjs, the same cases as for the programs built here. Two kinds of case cannot
# hold there and skip themselves, saying why:
#   closed-output  Node opens /dev/null in place of a standard stream that is closed when it
#                  starts, so the program's writes succeed and endless input never ends.
#   symlinks       WASI confines a program to the folder it is given: a symbolic link there
#                  that leads out of it (to /dev/full) cannot be opened.
# A full device, a folder as standard input and a reader gone away all reach the program as
# failed reads or writes, as on this system (Node ignores SIGPIPE, so writes fail with EPIPE).
#   tests/wasm.sh
set -euo pipefail

name=wasm
source "$(dirname "${BASH_SOURCE[0]}")/support/tables.sh"

command -v node >/dev/null || {
    echo "wasm: this check needs Node 20 or newer (Debian's nodejs)" >&2
    exit 1
}

step "building the .wasm programs" cmake --workflow --preset wasm
build_tables

export TEST_RUNNER="$root/tests/wasi-run.mjs" TEST_PROGRAM_DIR="$root/build/wasm/bin"
export TEST_PROGRAM_SUFFIX=.wasm TEST_LACKS="closed-output symlinks stdbuf"
run_tables
end_tables "every case that can hold under WASI passed for the five .wasm programs"
