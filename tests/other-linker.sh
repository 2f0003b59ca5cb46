#!/usr/bin/env bash
# Checks that an optimised build succeeds with a linker that refuses options this system's
# linker takes, as Apple's does: the build is made with a stand-in compiler that passes
# everything to g++ but, like a driver whose linker is Apple's ld, fails on --gc-sections and on
# -z options. The build must leave those out and keep the rest (the static C++ runtime), and
# the programs must run.
#   tests/other-linker.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
cat >"$work/bin/g++" <<SCRIPT
#!/usr/bin/env bash
for arg in "\$@"; do
    case "\$arg" in
    *--gc-sections* | -Wl,-z,* | -z)
        echo "\$arg" >>"$work/refused"
        echo "ld: unknown option: \${arg#-Wl,}" >&2
        exit 1
        ;;
    esac
done
exec g++ "\$@"
SCRIPT
chmod +x "$work/bin/g++"

if ! { cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$work/bin/g++" &&
    cmake --build "$work/build" -j2; } >"$work/log" 2>&1; then
    cat "$work/log"
    echo "other-linker: the build failed with a linker that refuses --gc-sections and -z"
    exit 1
fi
if [[ ! -s "$work/refused" ]]; then
    echo "other-linker: the build never tried --gc-sections or -z, so this check proves nothing"
    exit 1
fi

status=0
printf '2\n' | "$work/build/bin/hollowtri" >"$work/out" 2>"$work/err" || status=$?
if [[ $status -ne 0 || "$(cat "$work/out")" != $'Nhap n: OUTPUT:\n***\n *' || -s "$work/err" ]]; then
    echo "other-linker: hollowtri from that build does not run right"
    exit 1
fi
if ldd "$work/build/bin/hollowtri" | grep -q 'libstdc++'; then
    echo "other-linker: the build lost the static C++ runtime along with the refused options"
    exit 1
fi
echo "other-linker: the release build left out what the linker refused" \
    "($(sort -u "$work/refused" | paste -sd ' ')) and its programs run"
