# shellcheck shell=bash
# Runs the Windows programs under Wine in the build's own prefix, with the
# environment of cmake/wine-env.sh (quiet, no installer or debugger dialogs).
# Source it, set WINE_PREFIX, then call wine_start on the X server the
# programs are to use, and wine_stop at the end.

WINE_PREFIX=""
WINE_ENV="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/wine-env.sh"

# A command (wine, wineserver ...) in the prefix.
wine_in_prefix() { "$WINE_ENV" "$WINE_PREFIX" "$@"; }

# One Wine server for the whole run: without it every program starts its
# own, and whoever waits on a program's output waits for the server to
# linger and end (about 2.5 s a program). Wine's helper processes (services,
# winedevice, the desktop's explorer, which also serves the clipboard) live
# as long as the server, keep whatever output they inherited open and talk
# to the X server of DISPLAY as it was when they started: so they are started
# now, by a first program whose output goes nowhere. On the first run this
# also creates the prefix. A server left by an interrupted run, or started
# for another X server, is ended first.
wine_start() {
    mkdir -p "$WINE_PREFIX"
    wine_in_prefix wineserver -k 2>/dev/null || true
    wine_in_prefix wineserver -p >/dev/null 2>&1
    wine_in_prefix wine wineboot -i >/dev/null 2>&1
    # With no window manager on the X server, Wine draws the windows' frames
    # itself (so a frame can be dragged, and alt+F4 closes a window at once)
    # once it is told that no manager is there; the setting lives in the prefix.
    wine_in_prefix wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

wine_stop() { wine_in_prefix wineserver -k 2>/dev/null || true; }
