#!/usr/bin/env bash
# Builds the site for the browser with Debian's emscripten: one folder,
# build-web/site/, with the page, the program's .js and .wasm, the fonts, the
# icon, the web app manifest and the service worker, for any static host.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" web

werror=OFF
[[ ${CI:-} == true ]] && werror=ON

cd "$root"
cmake --preset web -DZNAKOMER_WERROR=$werror >/dev/null
cmake --build --preset web -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
echo "The site is in $root/build-web/site (bash scripts/serve-web.sh serves it)"
