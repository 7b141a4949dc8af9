#!/usr/bin/env bash
# Builds the Debian package build-package/znakomer_<version>_amd64.deb from
# the install rules. Compiled as Debian compiles its own CMake packages: build
# type None, so that the optimisation and hardening flags are dpkg-buildflags'
# alone. Prints the package's path last.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" package

werror=OFF
[[ ${CI:-} == true ]] && werror=ON

# dpkg-buildflags maps the folder it runs in to "." in debug paths.
flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
build="$root/build-package"
cd "$root"
cmake --preset package -DZNAKOMER_WERROR=$werror \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build --preset package -j "$(nproc)"
rm -f "$build"/znakomer_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/znakomer_*.deb
