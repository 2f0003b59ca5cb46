#!/usr/bin/env bash
# Checks the packages that `cmake --workflow --preset package` makes: each holds the five
# programs, their manual pages, the licence and the changelog and nothing else; the .deb has
# its control fields, depends on the C library alone and passes Debian's lintian without an
# error or a warning; its programs are hardened as hardening-check (Debian's devscripts) sees
# it, and no package's program holds a build path or a .comment section; the programs taken
# out of either package run by themselves, without the C++ runtime; every member of both is
# readable by all and writable by its owner alone, as Debian asks, whatever the builder's umask.
#   tests/packages.sh [FOLDER]      (default: build/release/packages)
set -euo pipefail

for tool in lintian hardening-check; do
    command -v "$tool" >/dev/null || {
        echo "packages: $tool is missing (sudo apt-get install lintian devscripts)"
        exit 1
    }
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="${1:-$root/build/release/packages}"
mapfile -t programs <"$root/programs.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

shopt -s nullglob
debs=("$folder"/*.deb)
tarballs=("$folder"/*.tar.gz)
if [[ ${#debs[@]} -ne 1 || ${#tarballs[@]} -ne 1 ]]; then
    echo "expected one .deb and one .tar.gz in $folder"
    exit 1
fi
deb="${debs[0]}"
tarball="${tarballs[0]}"
top="$(basename "$tarball" .tar.gz)"

# same_lines WHAT EXPECTED ACTUAL: the two texts hold the same lines, in any order.
same_lines() {
    if ! diff <(sort <<<"$2") <(sort <<<"$3") >"$work/diff"; then
        fail "$1 (< expected, > found):"
        cat "$work/diff"
    fi
}

# The file lists, directories left out.
doc=/usr/share/doc/consoleprograms
expected_deb="./usr/share/lintian/overrides/consoleprograms"$'\n'
expected_deb+=".$doc/copyright"$'\n'".$doc/changelog.gz"$'\n'
expected_tarball="$top/share/doc/consoleprograms/LICENSE"$'\n'
expected_tarball+="$top/share/doc/consoleprograms/CHANGELOG"$'\n'
for program in "${programs[@]}"; do
    expected_deb+="./usr/bin/$program"$'\n'"./usr/share/man/man1/$program.1.gz"$'\n'
    expected_tarball+="$top/bin/$program"$'\n'"$top/share/man/man1/$program.1"$'\n'
done
same_lines "the files of $(basename "$deb")" "${expected_deb%$'\n'}" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')"
same_lines "the files of $(basename "$tarball")" "${expected_tarball%$'\n'}" \
    "$(tar -tzf "$tarball" | grep -v '/$')"

# The control fields: the tarball is named after the same version.
version="$(dpkg-deb -f "$deb" Version)"
[[ -n "$version" && "$top" == *"-$version-"* ]] ||
    fail "the .deb's version '$version' is not the one in the name $top"
for field in Maintainer Description; do
    [[ -n "$(dpkg-deb -f "$deb" "$field")" ]] || fail "the .deb has no $field"
done
[[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ]] ||
    fail "the .deb's description has no extended description of a few lines"
[[ "$(dpkg-deb -f "$deb" Section Priority)" == $'Section: utils\nPriority: optional' ]] ||
    fail "the .deb should be in section utils with priority optional"
depends="$(dpkg-deb -f "$deb" Depends)"
[[ "$depends" =~ ^libc6(\ \(\>=\ [0-9.]+\))?$ ]] ||
    fail "the .deb should depend on the C library alone, not on '$depends'"

# The modes, whatever the builder's umask: programs and folders rwxr-xr-x, the rest rw-r--r--.
modes() {
    awk '{ kind = $1 ~ /^d/ || $NF ~ /\/bin\/[^\/]+$/ ? "rwxr-xr-x" : "rw-r--r--"
           if (substr($1, 2) != kind) print $1, $NF }'
}
wrong="$(dpkg-deb -c "$deb" | modes)"
[[ -z "$wrong" ]] || fail "$(basename "$deb") holds members of other modes:"$'\n'"$wrong"
wrong="$(tar -tvzf "$tarball" | modes)"
[[ -z "$wrong" ]] || fail "$(basename "$tarball") holds members of other modes:"$'\n'"$wrong"

dpkg-deb -x "$deb" "$work/deb"
mkdir "$work/tarball"
tar -xzf "$tarball" -C "$work/tarball"

# Debian's own checks: lintian overrides only what packaging/lintian-overrides names.
if ! lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1; then
    fail "lintian found errors or warnings in $(basename "$deb"):"
    cat "$work/lintian"
fi

# The licence and the changelog are the ones in the source tree: the .deb's copyright file
# holds the licence's text in Debian's form, and its changelog.gz is compressed without a name
# or a time.
cmp -s "$work/tarball/$top/share/doc/consoleprograms/LICENSE" "$root/LICENSE" ||
    fail "the tarball's LICENSE differs from LICENSE"
cmp -s "$work/tarball/$top/share/doc/consoleprograms/CHANGELOG" "$root/CHANGELOG" ||
    fail "the tarball's CHANGELOG differs from CHANGELOG"
gzip -9n <"$root/CHANGELOG" | cmp -s - "$work/deb$doc/changelog.gz" ||
    fail "the .deb's changelog.gz is not CHANGELOG compressed by gzip -9n"
sed -n '/^Copyright (c) /,$p' "$root/LICENSE" | tail -n +3 >"$work/licence"
sed -n '/^License: Expat$/,$p' "$work/deb$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' |
    cmp -s "$work/licence" - || fail "the .deb's copyright file does not hold the licence's text"
holders="$(sed -n 's/^Copyright (c) //p' "$root/LICENSE")"
grep -q -x -F "Copyright: $holders" "$work/deb$doc/copyright" ||
    fail "the .deb's copyright file does not name the licence's copyright holders"

# The protections the optimised build asks for, as hardening-check sees them. It cannot always
# see fortified calls or control-flow protection through the statically linked C++ runtime, so
# what it says of those is shown, not required. It sees the stack protector only where a
# function has something to guard: hollowtri keeps no array on its stack, so the strong stack
# protector it is compiled with, like the others, leaves no guard there to find.
unguarded=" hollowtri "
for program in "${programs[@]}"; do
    hardening-check "$work/deb/usr/bin/$program" >"$work/hardening" 2>&1 || true
    for protection in "Position Independent Executable" "Stack protected" \
        "Read-only relocations" "Immediate binding"; do
        [[ $protection == "Stack protected" && $unguarded == *" $program "* ]] && continue
        grep -q "^ $protection: yes" "$work/hardening" ||
            fail "hardening-check does not find $program's $protection:" \
                "$(grep "^ $protection:" "$work/hardening")"
    done
    echo "packages: $program:" $(grep -E '^ (Stack protected|Fortify|Control flow|Stack clash)' "$work/hardening" |
        sed 's/^ //; s/,.*//' | paste -sd ';' | sed 's/;/; /g')
done

# No build path and no compiler notes in the packaged programs.
for bin in "$work/deb/usr/bin" "$work/tarball/$top/bin"; do
    for program in "${programs[@]}"; do
        ! grep -q -F "$root" "$bin/$program" || fail "$bin/$program holds the build path $root"
        ! readelf -S -W "$bin/$program" | grep -q -F ' .comment ' ||
            fail "$bin/$program has a .comment section"
    done
done

# The manual pages are the ones in the source tree.
for program in "${programs[@]}"; do
    gzip -dc "$work/deb/usr/share/man/man1/$program.1.gz" | cmp -s - "$root/$program/$program.1" ||
        fail "the .deb's manual page of $program differs from $program/$program.1"
    cmp -s "$work/tarball/$top/share/man/man1/$program.1" "$root/$program/$program.1" ||
        fail "the tarball's manual page of $program differs from $program/$program.1"
done

# run_case BIN PROGRAM INPUT OUTPUT: PROGRAM from the folder BIN, run in a fresh folder that
# holds a small input.txt, reads INPUT and must write exactly OUTPUT, nothing on standard
# error, and end with status 0.
run_case() {
    local bin="$1" program="$2" input="$3" output="$4" status=0
    rm -rf "$work/run" && mkdir "$work/run"
    printf '3\n4 -2 10\n' >"$work/run/input.txt"
    (cd "$work/run" && printf '%s' "$input" | "$bin/$program" >../stdout 2>../stderr) || status=$?
    printf '%s' "$output" >"$work/expected"
    [[ $status -eq 0 ]] || fail "$bin/$program ended with status $status"
    cmp -s "$work/expected" "$work/stdout" || fail "$bin/$program wrote another output"
    [[ ! -s "$work/stderr" ]] || fail "$bin/$program wrote on standard error"
    if ldd "$bin/$program" | grep -E -o 'libstdc\+\+[^ ]*|libgcc_s[^ ]*' >"$work/ldd"; then
        fail "$bin/$program needs the shared C++ runtime:" $(sort -u "$work/ldd")
    fi
}

sales_menu=$'\n=== Enhanced Sales Data Management Menu ===\n1. Input Sales Data
2. Display Sales Data\n3. Sort Sales Data in Ascending Order\n4. Sort Sales Data in Descending Order
5. Search for Sales Greater Than a Target\n6. Exit\nEnter your choice: '
array_menu=$'---menu---\n1. nhap data\n2. hien  data\n3. tim 1 so\n4. tinh toan\n5 exit\n'
payroll_run=$'Nhap so nhan vien (1-100): \n===== CHI TIET LUONG NHAN VIEN =====\n
--- Nhan vien 1 ---\nNhap luong co ban: Luong co ban: 5000000.00\nPhu cap: 1250000.00
Tong thu nhap: 6250000.00\nThue: 0.00\nThu nhap thuc nhan: 6250000.00\n
===== THONG KE CONG TY =====\nTong chi phi luong: 6250000.00\nSo nhan vien phu cap 25%: 1
So nhan vien phu cap 15%: 0\nSo nhan vien phu cap 10%: 0\n'

for bin in "$work/deb/usr/bin" "$work/tarball/$top/bin"; do
    run_case "$bin" dailysales $'6\n' "${sales_menu}Exiting program..."$'\n'
    run_case "$bin" arraymenu $'5\n' "${array_menu}thoat chuong trinh"$'\n'
    run_case "$bin" payroll $'1\n5000000\n' "$payroll_run"
    run_case "$bin" hollowtri $'2\n' $'Nhap n: OUTPUT:\n***\n *\n'
    run_case "$bin" numstats "" $'Results are writen to file output.txt\n'
    printf 'Sum: 12\nAverage: 4.00\nMax: 10\nMin: -2\n' | cmp -s - "$work/run/output1.txt" ||
        fail "$bin/numstats wrote another output1.txt"
done

if [[ $failures -ne 0 ]]; then
    echo "packages: $failures failed checks"
    exit 1
fi
echo "packages: $(basename "$deb") and $(basename "$tarball") hold the five programs, their" \
    "manual pages, the licence and the changelog; lintian passes; the programs are hardened and run"
