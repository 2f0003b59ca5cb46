# Shared by the scripts that run the program test tables against the programs built for another
# platform (tests/windows.sh, tests/qemu.sh, tests/wasm.sh). Source it after setting `name`, the
# word that starts each line the script writes. It sets `root` (the repository, also the
# current folder), `programs` (those programs.txt names) and `work` (a temporary folder removed
# at exit).

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
mapfile -t programs <"$root/programs.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$root"

# need_packages PACKAGE...: ends the script, naming them, when any of those Debian packages are
# missing (given by the caller after checking for their commands).
need_packages() {
    [[ $# -eq 0 ]] && return
    echo "$name: this check needs Debian's packages $*:" >&2
    echo "    sudo apt-get install $*" >&2
    exit 1
}

# step TITLE COMMAND...: runs COMMAND, showing its log only when it fails.
step() {
    echo "$name: $1"
    shift
    "$@" >"$work/log" 2>&1 || {
        cat "$work/log"
        echo "$name: failed: $*" >&2
        exit 1
    }
}

# build_tables: the test programs that hold the tables, built here (the default preset).
build_tables() {
    step "building the tests" cmake --preset default
    step "building the tests" cmake --build build/default -j2 --target "${programs[@]/%/_test}"
}

# run_tables [LABEL]: every program's table, run against the programs that TEST_RUNNER,
# TEST_PROGRAM_DIR and the other TEST_ variables name; each program whose table fails is added
# to `failed`, after LABEL.
failed=()
run_tables() {
    local program
    for program in "${programs[@]}"; do
        echo "$name: ${1:-}$program"
        "build/default/bin/${program}_test" --gtest_brief=1 || failed+=("${1:-}$program")
    done
}

# end_tables SUCCESS: ends the script with status 1 when any table failed, else writes SUCCESS.
end_tables() {
    if [[ ${#failed[@]} -ne 0 ]]; then
        echo "$name: failed: ${failed[*]}" >&2
        exit 1
    fi
    echo "$name: $1"
}
