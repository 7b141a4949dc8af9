#!/usr/bin/env bash
# Drives Znakomer's real window on a private X server the way a user would:
# clicks, typing, select-all, copy and paste. What each check reads is what a
# user would copy out of the window into their own program.
# Usage: scripts/user-test.sh [path of the znakomer executable [path of znakomer_text_source]]
#   (the text source, another program's field to drag text from, is a test
#   program of the same build: build/tests/support/znakomer_text_source)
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
text_source=${2:-$(dirname "$exe")/../tests/support/znakomer_text_source}
[[ $text_source == /* ]] || text_source="$PWD/$text_source"

# Waits that come to nothing may take 100 s in all, then each makes one
# attempt: a run in which every check fails still ends.
checks_start 100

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

# A middle-click paste into the emptied entry.
expect_middle_click_paste() {
    local name=$1 text=$2 kept=$3
    clear_field "${ENTRY[@]}"
    middle_click_paste "$text"
    expect_field "$name" "$kept" "${ENTRY[@]}"
}

# Another program's window, below the window, takes the focus by a click, as
# Qt gives it without a window manager.
source_window() { xdotool search --onlyvisible --name '^Text source$' 2>/dev/null | head -n1; }
source_focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$(source_window)" ]]; }
click_into_text_source() {
    [[ -x $text_source ]] || return 1
    xs_geometry
    local x=$WIN_X y=$((WIN_Y + WIN_H + 40))
    "$text_source" "$x" "$y" elsewhere >/dev/null 2>&1 &
    SOURCE_PID=$!
    XS_CLIP_PIDS+=("$SOURCE_PID") # stopped with the rest, should a check end the run
    xs_poll source_shown || return 1
    xs_click_screen $((x + 150)) $((y + 30))
    xs_poll -n 20 source_focused || return 1
    sleep 0.5 # as long as a user stays away at least: Qt lets the window go a moment after
}
close_text_source() {
    [[ -n $SOURCE_PID ]] || return 0
    xs_end "$SOURCE_PID"
    SOURCE_PID=""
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

# The X selection pasted into a selector: the digit without the white space
# and the line break around it is the item, so dp goes to g's bit 6 (a
# selector showing no item would leave dp on bit 7).
dp_text=("${DP_SELECTOR[0]}" "${DP_SELECTOR[1]}" 12 "${DP_SELECTOR[3]}") # left of the arrow
click_control "${dp_text[@]}"
xs_key ctrl+a BackSpace
xs_primary_set $'\t6\n '
middle_click_control "${dp_text[@]}"
click_segment dp
expect_field "dp's selector emptied, 6 between a tab and a line break middle-click pasted, dp lit: common cathode 0x7F" \
    0x7F "${CATHODE[@]}"
sleep 0.5 # not a double-click
click_segment dp
click_control "${dp_text[@]}"
xs_key ctrl+a
xs_type 7
expect_field "dp darkened and its selector back on 7: common cathode 0x3F" 0x3F "${CATHODE[@]}"

session_lcd_page
session_paste_two_lines "keeps the letters, which the display shows as themselves, and the line break as a space" \
    "Д д" '0xE0(Д)  0x20( )  0xE3(д)  '
session_refusal_notice

# The X selection pastes as the clipboard does: a line break or a tab is a
# space, a letter and its combining mark are one letter.
expect_middle_click_paste "middle-click pasting Да, a line break, и, a tab and ok: the words stay apart" \
    'Да
и	ok' "Да и ok"
expect_middle_click_paste "middle-click pasting и and Е each followed by its combining mark gives й and Ё" \
    "$(printf 'и\u0306од Е\u0308')" "йод Ё"
session_undo "middle-click pasting" middle_click_paste

# Undo steps around what the entry amends or refuses.
clear_field "${ENTRY[@]}"
xs_type "Привет"
xs_clip_set "ABCDEFGHIJKL"
xs_key ctrl+a BackSpace ctrl+v
expect_field "Привет typed, deleted, ABCDEFGHIJKL pasted at line length 8: the entry keeps ABCDEFGH" \
    ABCDEFGH "${ENTRY[@]}"
click_control "${ENTRY[@]}"
xs_key ctrl+z
if xs_poll -n 30 memo_blank; then
    pass "that paste undone: the entry is empty, as the deletion left it"
else
    fail "that paste undone: the entry is empty, as the deletion left it" "memo shows codes"
fi
clear_field "${ENTRY[@]}"
xs_type "abcd"
xs_key Left Left
xs_type "°X"
expect_field "abcd typed, two steps left, ° refused and X typed: the entry holds abXcd" abXcd "${ENTRY[@]}"
click_control "${ENTRY[@]}"
xs_key End ctrl+z
expect_field "undo takes back the X alone, typed after the caret moved" abcd "${ENTRY[@]}"
session_drop_from_another_program "$text_source"
session_click_back click_into_text_source close_text_source
session_glyphs_and_pages
session_glyph_page
session_click_back_on_the_glyph_page click_into_text_source close_text_source
session_still_running

finish
