#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" test

werror=OFF
[[ ${CI:-} == true ]] && werror=ON

# Each stage's time in the log, so that the one grown slow shows.
stage_began=$SECONDS
stage_done() {
  echo "== $1 took $((SECONDS - stage_began)) s (total $SECONDS s)"
  stage_began=$SECONDS
}

# The sources stay formatted as .clang-format says.
"$root/scripts/format.sh" --check

# The dev preset: build/, tests on.
build="$root/build"
cd "$root"
cmake --preset dev -DZNAKOMER_WERROR=$werror >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)"
stage_done "Linux build and CTest"

# The real window under a private X server, driven as a user drives it.
"$root/scripts/user-test.sh" "$build/app/znakomer"
# The same window at a scale of the screen: its place, and clicks on the digit.
"$root/scripts/user-test-scale.sh" "$build/app/znakomer"
stage_done "Linux sessions"

"$root/scripts/package-test.sh" # the Debian package, by lintian and the desktop's validators
stage_done "Debian package"

# The Windows programs, cross-built with mingw-w64, and their tests under Wine.
"$root/scripts/test-windows.sh"
stage_done "Windows build and tests"

# The site for the browser, built with emscripten: the core's tests under
# Node, and the site driven in headless Chromium.
"$root/scripts/test-web.sh"
stage_done "web build and tests"

# In CI, also every test under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded fuzzing run of the encoding core (about a minute).
if [[ ${CI:-} == true ]]; then
  "$root/scripts/sanitize.sh"
  stage_done "sanitizers"
  "$root/scripts/fuzz.sh" 15
  stage_done "fuzzing"
fi
