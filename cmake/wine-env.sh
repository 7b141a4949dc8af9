#!/bin/sh
# Runs a command in the environment our Windows programs run in under Wine.
# Usage: cmake/wine-env.sh PREFIX COMMAND [ARGUMENT...]
#   (COMMAND is wine, wineserver, wineboot ...)
# - WINEPREFIX: a private prefix, so no run depends on or changes ~/.wine.
# - WINEDEBUG=-all: no diagnostics of Wine's own on stderr, where the tests
#   read the program's messages.
# - WINEDLLOVERRIDES: no Mono or Gecko installer dialogs, and no debugger:
#   a crash ends the program at once (status 5) instead of a dialog that waits.
set -e
# Wine takes an absolute prefix only.
case $1 in
/*) WINEPREFIX=$1 ;;
*) WINEPREFIX=$PWD/$1 ;;
esac
shift
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
exec "$@"
