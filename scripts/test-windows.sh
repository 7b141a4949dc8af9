#!/usr/bin/env bash
# Builds the Windows programs and runs their tests under Wine, on a private
# X server (the window tests need one; the console programs do not mind it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-windows.sh"

build="$root/build-windows"
# The prefix the toolchain file gives the tests (see cmake/wine-env.sh).
wine_env=("$root/cmake/wine-env.sh" "$build/wine-prefix")

# shellcheck source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
stop() {
    "${wine_env[@]}" wineserver -k 2>/dev/null || true
    xs_stop
}
xs_start_display
trap stop EXIT

# One Wine server for the whole run: without it every test program starts
# its own, and CTest waits for each to linger and end (about 2.5 s a test).
# Wine's helper processes (services, winedevice) live as long as the server
# and keep whatever output they inherited open, so they are started now, by
# a first program whose output goes nowhere, not by a test whose output pipe
# CTest waits on. On the first run this also creates the prefix. A server
# left by an interrupted run of this prefix is ended first.
mkdir -p "$build/wine-prefix"
"${wine_env[@]}" wineserver -k 2>/dev/null || true
"${wine_env[@]}" wineserver -p >/dev/null 2>&1
"${wine_env[@]}" wine wineboot -i >/dev/null 2>&1
# With no window manager on the X server, Wine draws the windows' frames
# itself (so a frame can be dragged, as the window tests do) once it is told
# that no manager is there; the setting lives in the prefix.
"${wine_env[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"
