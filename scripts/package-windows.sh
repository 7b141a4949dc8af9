#!/usr/bin/env bash
# Builds the Windows programs (scripts/build-windows.sh) and packs them for
# Windows users, both from the folder the build's install rules fill
# (stripped programs, README.txt, LICENSE.txt):
#   build-windows/znakomer-<version>-win64.zip  the portable folder, zipped
#   build-windows/znakomer-<version>-win64.msi  the installer, made by wixl
#                                               from packaging/windows/znakomer.wxs
#                                               (scripts/lib/msi.sh)
# Prints the two paths last.
# Usage: scripts/package-windows.sh [--no-build]
#   --no-build  pack what build-windows/ holds, as scripts/test-windows.sh
#               does right after building it
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" windows-package

build="$root/build-windows"
[[ ${1:-} == --no-build ]] || "$root/scripts/build-windows.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || { echo "package-windows.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }

# The folder is named as the zip, so that unzipping gives one folder, not
# four loose files in the Downloads folder.
name=znakomer-$version-win64
work="$build/package"
rm -rf "$work"
cmake --install "$build" --prefix "$work/$name" --strip >/dev/null

rm -f "$build"/znakomer-*-win64.zip "$build"/znakomer-*-win64.msi
# shellcheck source=lib/msi.sh
source "$root/scripts/lib/msi.sh"
msi="$build/$name.msi"
msi_make "$version" "$work/$name" "$msi"
zip="$build/$name.zip"
# -X: no Unix owners and permissions, which Windows has no use for.
(cd "$work" && zip -q -X -r "$zip" "$name")
echo "$zip"
echo "$msi"
