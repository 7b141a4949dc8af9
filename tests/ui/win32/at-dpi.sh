#!/bin/sh
# Runs a Windows test program under Wine at a density of the screen: in a
# prefix of its own, whose LogPixels gives that density, made on first use.
# Usage: at-dpi.sh DPI PREFIX PROGRAM [ARGUMENT...]
# One Wine server for the run, started first: Wine's helper processes take
# no output of the test's with them, so the run ends when the program does.
set -e
dpi=$1
prefix=$2
shift 2
wine_env="$(cd "$(dirname "$0")/../../../cmake" && pwd)/wine-env.sh"
mkdir -p "$prefix"
"$wine_env" "$prefix" wineserver -k 2>/dev/null || true
"$wine_env" "$prefix" wineserver -p >/dev/null 2>&1
"$wine_env" "$prefix" wine wineboot -i >/dev/null 2>&1
# No window manager on the X server: Wine draws the frames itself.
"$wine_env" "$prefix" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$wine_env" "$prefix" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
status=0
"$wine_env" "$prefix" wine "$@" || status=$?
"$wine_env" "$prefix" wineserver -k 2>/dev/null || true
exit $status
