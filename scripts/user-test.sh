#!/usr/bin/env bash
# Drives Znakomer's real window on a private X server the way a user would:
# clicks, typing, select-all, copy and paste. What each check reads is what a
# user would copy out of the window into their own program.
# Usage: scripts/user-test.sh [path of the znakomer executable]
# Prints PASS/FAIL per check and "N passed, M failed"; exits 1 on any failure.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" user-test || exit 2
# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/window.sh
source "$root/scripts/lib/window.sh"
# shellcheck source=lib/checks.sh
source "$root/scripts/lib/checks.sh"
# shellcheck source=lib/session.sh
source "$root/scripts/lib/session.sh"

exe=${1:-$root/build/app/znakomer}
[[ $exe == /* ]] || exe="$PWD/$exe"

# The whole run stays well within two minutes even when every check fails.
checks_start 90

window_at_home() {
    xs_geometry
    ((WIN_X == HOME_X && WIN_Y == HOME_Y && WIN_W == CLIENT_W && WIN_H == CLIENT_H))
}
window_is() {
    xs_geometry
    ((WIN_W == $1 && WIN_H == $2))
}

# The X selection, which a middle-click pastes.
middle_click_paste() {
    xs_primary_set "$1"
    middle_click_control "${ENTRY[@]}"
}

xs_start
xs_launch "$exe"

# Window place and size.
if xs_poll -n 30 window_at_home; then
    pass "window opens at $HOME_X,$HOME_Y with client size ${CLIENT_W}x$CLIENT_H"
else
    fail "window opens at $HOME_X,$HOME_Y with client size ${CLIENT_W}x$CLIENT_H" "at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H"
fi
xdotool windowsize "$XS_WIN" 500 300
xs_poll -n 10 window_is 500 300 # may be refused outright, which is fine too
if xs_poll window_is "$CLIENT_W" "$CLIENT_H"; then
    pass "resized from outside, the window returns to ${CLIENT_W}x$CLIENT_H"
else
    fail "resized from outside, the window returns to ${CLIENT_W}x$CLIENT_H" "stays ${WIN_W}x$WIN_H"
fi

# Measured once: the page starts below the 24-pixel tab bar, inside a
# 2-pixel frame.
session_find_page 2 24
session_seven_segment_page
session_selectors
session_lcd_page
session_paste_two_lines "keeps only the letters, which the display shows as themselves" "Дд" '0xE0(Д)  0xE3(д)  '
session_undo "middle-click pasting" middle_click_paste
session_glyphs_and_pages
session_still_running

finish
