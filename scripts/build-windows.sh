#!/usr/bin/env bash
# Builds the Windows programs on this Debian machine with mingw-w64: one
# statically linked znakomer.exe and znakomer-cli.exe (and the tests) at the top of build-windows/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" windows

werror=OFF
[[ ${CI:-} == true ]] && werror=ON

build="$root/build-windows"
cd "$root"
cmake --preset windows -DZNAKOMER_WERROR=$werror >/dev/null
cmake --build --preset windows -j "$(nproc)"
echo "Windows programs in $build: znakomer.exe, znakomer-cli.exe"
