#!/usr/bin/env bash
# Builds the Windows programs on this Debian machine with mingw-w64: one
# statically linked znakomer-cli.exe (and the tests) at the top of build-windows/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" windows

werror=OFF
[[ ${CI:-} == true ]] && werror=ON

build="$root/build-windows"
cmake -S "$root" -B "$build" --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DZNAKOMER_WERROR=$werror >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "Windows programs in $build: znakomer-cli.exe"
