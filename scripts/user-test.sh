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

exe=${1:-$root/build/app/znakomer}
[[ $exe == /* ]] || exe="$PWD/$exe"

passed=0
failed=0
pass() {
    echo "PASS: $1"
    passed=$((passed + 1))
}
fail() {
    echo "FAIL: $1${2:+ -- $2}"
    failed=$((failed + 1))
}
# The whole run stays well within two minutes even when every check fails:
# past this point each wait makes a single attempt.
XS_DEADLINE=$((SECONDS + 90))
# Setup that fails (no X server, no window) still ends with the count line.
xs_on_die() {
    fail "setup" "$1"
    echo "$passed passed, $failed failed"
}
finish() {
    ((SECONDS < XS_DEADLINE)) || fail "the checks ran within their time limit" "waits were cut short after 90 s"
    echo "$passed passed, $failed failed"
    ((failed == 0)) || exit 1
    exit 0
}

# What the clipboard holds before each copy, so that text left there by an
# earlier copy can never pass for the text a check expects.
readonly SENTINEL="(nothing copied)"

# --- helpers ---------------------------------------------------------------

# Selects all of a field's text the way a user does: click into it, ctrl+a.
select_field() {
    click_control "$@"
    xs_key ctrl+a
}

# Selects all of a field's text and copies it.
copy_field() {
    xs_clip_set "$SENTINEL"
    select_field "$@"
    xs_key ctrl+c
}

clipboard_changed() { ! xs_clip_is "$SENTINEL"; }

expect_clipboard() {
    local want=$1 name=$2
    xs_poll -n 20 clipboard_changed
    local got
    got=$(xs_clip_get)
    if [[ $got == "$want" ]]; then pass "$name"; else fail "$name" "clipboard holds '$got', expected '$want'"; fi
}

# Copies the field until it shows the text (outputs follow the inputs at the
# next refresh, not at once), then reports.
field_shows() {
    local want=$1
    shift
    copy_field "$@"
    xs_poll -n 5 clipboard_changed
    xs_clip_is "$want"
}

expect_field() {
    local name=$1 want=$2
    shift 2
    if xs_poll -n 8 field_shows "$want" "$@"; then
        pass "$name"
    else
        fail "$name" "clipboard holds '$(xs_clip_get)', expected '$want'"
    fi
}

# Selects a field, waits for several refreshes of the window, then copies:
# the selection must still be there.
expect_selection_kept() {
    local name=$1 want=$2
    shift 2
    xs_clip_set "$SENTINEL"
    select_field "$@"
    sleep 0.5 # the waiting is what is tested: five refreshes happen meanwhile
    xs_key ctrl+c
    expect_clipboard "$want" "$name"
}

clear_field() {
    select_field "$@"
    xs_key BackSpace
}

# Pixels of a snapshot inside a page rectangle with the colour given,
# relative to the rectangle's corner, one "x y" a line, sorted.
pixels_of_colour() {
    local png=$1 colour=$2 left=$3 top=$4 width=$5 height=$6
    xs_pixels "$png" "${width}x${height}+$((PAGE_X + left))+$((PAGE_Y + top))" |
        awk -v c="$colour" '$3 == c { print $1, $2 }' | sort
}

# The outline of a rectangle from (x0, y0) to (x1, y1), corners included.
outline() {
    awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" 'BEGIN {
        for (x = x0; x <= x1; x++) { print x, y0; print x, y1 }
        for (y = y0 + 1; y < y1; y++) { print x0, y; print x1, y }
    }' | sort
}

# The red in the glyph picture must be exactly the frame of one cell.
expect_red_frame() {
    local name=$1 png
    png=$(snapshot "glyphs-$2-$3") || { fail "$name" "no snapshot"; return; }
    local red want extra missing
    red=$(pixels_of_colour "$png" FF0000 "${GLYPHS[@]}")
    want=$(outline "$2" "$3" "$4" "$5")
    extra=$(comm -23 <(echo "$red") <(echo "$want") | grep -c .)
    missing=$(comm -13 <(echo "$red") <(echo "$want") | grep -c .)
    if ((extra == 0 && missing == 0)); then
        pass "$name"
    else
        fail "$name" "$missing frame pixels not red, $extra red pixels elsewhere (first: $(comm -23 <(echo "$red") <(echo "$want") | head -n1))"
    fi
}

# The fill of each segment, sampled at its middle, by the lit ones given.
expect_segments_lit() {
    local name=$1 lit=" $2 " png
    png=$(snapshot segments) || { fail "$name" "no snapshot"; return; }
    local seg x y want got wrong=""
    for seg in a b c d e f g dp; do
        read -r x y <<<"$(segment_centre "$seg")"
        [[ $lit == *" $seg "* ]] && want=00B400 || want=FFFFFF
        got=$(xs_pixel "$png" $((PAGE_X + x)) $((PAGE_Y + y)))
        [[ $got == "$want" ]] || wrong+=" $seg:#$got"
    done
    if [[ -z $wrong ]]; then pass "$name"; else fail "$name" "wrong fill at$wrong"; fi
}

window_at_home() {
    xs_geometry
    ((WIN_X == HOME_X && WIN_Y == HOME_Y && WIN_W == CLIENT_W && WIN_H == CLIENT_H))
}
window_is() {
    xs_geometry
    ((WIN_W == $1 && WIN_H == $2))
}

# --- the session -------------------------------------------------------------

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

# Find the page's corner by the digit drawn on it, and the tabs.
if xs_poll -n 5 find_page; then
    pass "the dark digit is drawn on the first page (picture corner at $PAGE_X,$PAGE_Y of the window)"
else
    fail "the dark digit is drawn on the first page" "no digit outline found"
    # Measured once: the page starts below the 24-pixel tab bar, inside a
    # 2-pixel frame. Lets the remaining checks run.
    PAGE_X=2 PAGE_Y=24
    read -r -a TABS <<<"$(xs_locate_tabs "$XS_TMP/first-page.png" "$TAB_FACE_ROW")"
fi
if ((${#TABS[@]} == 3)); then
    pass "three page tabs"
else
    fail "three page tabs" "found ${#TABS[@]} tab faces"
    finish
fi

# Seven-segment page.
expect_field "common cathode starts at 00000000" 00000000 "${CATHODE[@]}"
expect_field "common anode starts at 11111111" 11111111 "${ANODE[@]}"

# Each segment is clicked once; the clicks are far apart, so none pairs up
# with the one before into a double-click.
for seg in a b c d e f; do
    click_segment "$seg"
done
expect_segments_lit "clicked segments a-f are lit green, g and dp dark" "a b c d e f"
expect_field "digit 0, binary: common cathode 00111111" 00111111 "${CATHODE[@]}"
expect_field "digit 0, binary: common anode 11000000" 11000000 "${ANODE[@]}"
expect_selection_kept "binary: a selection in the cathode field outlives the refresh" 00111111 "${CATHODE[@]}"

click_radio 2 # hexadecimal
expect_field "digit 0, hexadecimal: common cathode 0x3F" 0x3F "${CATHODE[@]}"
expect_field "digit 0, hexadecimal: common anode 0xC0" 0xC0 "${ANODE[@]}"
expect_selection_kept "hexadecimal: a selection in the anode field outlives the refresh" 0xC0 "${ANODE[@]}"

# Darken a again: the toggle goes both ways.
click_segment a
expect_field "segment a clicked again: common cathode 0x3E" 0x3E "${CATHODE[@]}"
sleep 0.5 # a second click on the same segment within the double-click interval would not count
click_segment a
expect_field "segment a lit again: common cathode 0x3F" 0x3F "${CATHODE[@]}"

# A click counts where the button went up, even when the program reads it
# late: stopped, the program gets the click on g only after the pointer has
# moved on to d.
kill -STOP "$XS_APP_PID"
click_segment g
point_at_segment d
kill -CONT "$XS_APP_PID"
expect_field "a click on g read after the pointer moved on to d: common cathode 0x7F" 0x7F "${CATHODE[@]}"
sleep 0.5
click_segment g
expect_field "g clicked again: common cathode 0x3F" 0x3F "${CATHODE[@]}"

# LCD page.
click_tab 1
if xs_poll -n 30 glyphs_shown; then
    pass "LCD page shows the glyph picture at ${GLYPHS[0]},${GLYPHS[1]}"
else
    fail "LCD page shows the glyph picture at ${GLYPHS[0]},${GLYPHS[1]}" \
        "grid found at '$(xs_locate_glyphs "$XS_TMP/glyphs.png")' of the window"
fi

expect_field "line length starts at 8" 8 "${LINE_LENGTH[@]}"

click_control "${ENTRY[@]}"
xs_type "Привет"
expect_field "typed Привет: memo shows its codes" \
    '0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  ' "${MEMO[@]}"
expect_selection_kept "a selection in the memo outlives the refresh" \
    '0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  ' "${MEMO[@]}"

clear_field "${ENTRY[@]}"
# An empty memo gives nothing to copy: look at it instead.
memo_blank() {
    local png
    png=$(snapshot memo) && blank "$png" "${MEMO[@]}"
}
if xs_poll -n 30 memo_blank; then pass "emptied entry: memo empty"; else fail "emptied entry: memo empty" "text still drawn in the memo"; fi
click_control "${ENTRY[@]}"
xs_type "abcdefghij"
expect_field "line length 8: of 10 typed characters the entry keeps 8" abcdefgh "${ENTRY[@]}"
expect_field "line length 8: memo shows 8 codes" \
    '0x61(a)  0x62(b)  0x63(c)  0x64(d)  0x65(e)  0x66(f)  0x67(g)  0x68(h)  ' "${MEMO[@]}"

clear_field "${ENTRY[@]}"
xs_clip_set "Д😀°{中
д"
click_control "${ENTRY[@]}"
xs_key ctrl+v
expect_field "pasting Д😀°{中, a line break and д keeps only the letters, which the display shows as themselves" "Дд" "${ENTRY[@]}"
expect_field "pasted Дд: memo shows its codes" '0xE0(Д)  0xE3(д)  ' "${MEMO[@]}"

# Undo gives back what the last edit took, and only that.
clear_field "${ENTRY[@]}"
click_control "${ENTRY[@]}"
xs_type "abcdef"
xs_key Home Delete ctrl+z
expect_field "abcdef typed, its first letter deleted, then undone: the entry holds abcdef" abcdef "${ENTRY[@]}"
xs_primary_set "Ж😀ж"
middle_click_control "${ENTRY[@]}"
expect_field "middle-click pasting Ж😀ж after abcdef adds Жж" "abcdefЖж" "${ENTRY[@]}"
xs_key ctrl+z
expect_field "that paste undone: the entry holds abcdef again" abcdef "${ENTRY[@]}"

# Glyph picker.
click_glyph 0
expect_field "top-left glyph: code 0x7B" " 0x7B" "${GLYPH_CODE[@]}"
expect_red_frame "top-left glyph framed in red" 0 0 19 25
click_glyph 29
expect_field "bottom-right glyph: code 0xFF" " 0xFF" "${GLYPH_CODE[@]}"
expect_red_frame "bottom-right glyph framed in red, first frame gone" 95 100 114 125

# Help page, then back: outputs stay as they were left.
click_tab 2
help_page_shown() {
    local png
    png=$(snapshot help-page) && ! glyphs_shown && ! blank "$png" "${HELP_TEXT[@]}"
}
if xs_poll -n 30 help_page_shown; then
    pass "help page shows its text instead of the LCD page"
else
    fail "help page shows its text instead of the LCD page"
fi
click_tab 1
expect_field "back on the LCD page: glyph code still 0xFF" " 0xFF" "${GLYPH_CODE[@]}"
expect_red_frame "back on the LCD page: frame still on the bottom-right glyph" 95 100 114 125
click_tab 0
expect_segments_lit "back on the first page: a-f still lit" "a b c d e f"
expect_field "back on the first page: common cathode 0x3F" 0x3F "${CATHODE[@]}"

if kill -0 "$XS_APP_PID" 2>/dev/null; then
    pass "the program is still running after the session"
else
    fail "the program is still running after the session" "it exited"
fi

finish
