#!/usr/bin/env bash
# Builds the Windows programs and runs their tests under Wine, on a private
# X server (the window tests need one; the console programs do not mind it),
# then drives the window under Wine as a user does, and checks the zip and
# the installer made of them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-windows.sh"

build="$root/build-windows"

# shellcheck source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
# The prefix the toolchain file gives the tests (see cmake/wine-env.sh).
WINE_PREFIX="$build/wine-prefix"
stop() {
    wine_stop
    xs_stop
}
# A screen that holds the display window whole at every density the tests
# run at: its least client area is 948x500 designed pixels, 1896x1000 at 192 dpi.
xs_start_display 2048x1280x24
trap stop EXIT
wine_start

# CTest lists a binary's tests, under Wine, the first time it reads them. On a
# loaded machine a Wine start has once been seen to fail there, empty-handed,
# which ends the whole run before any test; a listing that failed is simply
# made again at the next read, so the list is read up to three times first.
for attempt in 1 2 3; do
    ctest --test-dir "$build" -N >/dev/null 2>&1 && break
    echo "test-windows.sh: listing the tests under Wine failed (attempt $attempt)" >&2
done
ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"
stop
trap - EXIT

# It starts an X server and a Wine server of its own, as it does when run alone.
"$root/scripts/user-test-windows.sh" "$build/znakomer.exe"

# The zip and the installer of the programs just built, installed and removed
# in a Wine prefix of their own.
"$root/scripts/package-windows-test.sh" --no-build
