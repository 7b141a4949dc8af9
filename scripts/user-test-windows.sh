#!/usr/bin/env bash
# Drives znakomer.exe under Wine on a private X server the way a user would,
# with the checks scripts/user-test.sh makes of the Linux window: clicks,
# typing, select-all, copy and paste, the pictures' pixels; then closes it.
# Usage: scripts/user-test-windows.sh [path of znakomer.exe]
#   (without a path it builds build-windows/znakomer.exe first)
# Prints PASS/FAIL per check and "N passed, M failed"; exits 1 on any failure.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" user-test-windows || exit 2

# Win32 draws the current tab's focus rectangle across row 3 of the tab
# bar; row 2 is still inside every tab. Read by window.sh.
# shellcheck disable=SC2034
TAB_FACE_ROW=2
# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/window.sh
source "$root/scripts/lib/window.sh"
# shellcheck source=lib/checks.sh
source "$root/scripts/lib/checks.sh"
# shellcheck source=lib/session.sh
source "$root/scripts/lib/session.sh"
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"

if (($# == 0)); then
    "$root/scripts/build-windows.sh" || exit 2
fi
exe=${1:-$root/build-windows/znakomer.exe}
[[ $exe == /* ]] || exe="$PWD/$exe"
[[ -f $exe ]] || {
    echo "error: no program at $exe (scripts/build-windows.sh builds it)" >&2
    exit 2
}
# The prefix of the program's build folder, the one its tests run in.
WINE_PREFIX="$(dirname "$exe")/wine-prefix"

# Waits that come to nothing may take two minutes in all, then each makes
# one attempt: a run in which every check fails still ends.
checks_start 120

# --- the window as Wine shows it -------------------------------------------

# With no window manager, Wine draws the frame and caption itself, so the X
# window is the whole Win32 window, frame included, and its corner is where
# the form's Left and Top put it (xs_outer_geometry's OUT_X OUT_Y).

# Where the client area lies in the X window, for xs_geometry, and so for
# window.sh's snapshots and clicks, which count from the client's corner as
# they do in the Linux window: XS_FRAME and XS_CLIENT_TOP. Read off the
# caption: down the window's middle column, the frame comes first and then
# the caption, the first stretch of one colour 10 pixels long or more. A
# Win32 frame is as thick on every side, and the caption's height includes
# the line Win32 draws under it.
measure_frame() {
    xs_outer_geometry
    local png="$XS_TMP/whole-window.png" found
    xs_snap_area "$png" "${OUT_W}x${OUT_H}+${OUT_X}+${OUT_Y}" || return 1
    found=$(xs_pixels "$png" "1x$OUT_H+$((OUT_W / 2))+0" | awk '
        $3 != colour { if (n >= 10) { print start, start + n + 1; found = 1; exit } colour = $3; start = $2; n = 0 }
        { n++ }
        END { if (!found) exit 1 }') || return 1
    read -r XS_FRAME XS_CLIENT_TOP <<<"$found"
}

window_at_home() {
    measure_frame && xs_geometry &&
        ((OUT_X == HOME_X && OUT_Y == HOME_Y && WIN_W == CLIENT_W && WIN_H == CLIENT_H))
}

# Windows has no X selection to paste with a middle-click: the second edit
# of the undo check is a paste from the clipboard, at the end of the entry,
# by the keys given. (A click into the entry right after the one that
# selected its text for the copy before would be a double-click, which
# selects a word.)
paste_at_end() {
    xs_clip_set "$2"
    click_control "${ENTRY[@]}"
    xs_key End "$1"
}
clipboard_paste() { paste_at_end ctrl+v "$1"; }
# shift+Insert, which Wine's edit pastes without WM_PASTE.
shift_insert_paste() { paste_at_end shift+Insert "$1"; }

# Another program's window, Wine's Notepad below the window, takes the focus
# by a click.
NOTEPAD_PID=""
notepad_window() { xdotool search --onlyvisible --name 'Notepad' 2>/dev/null | head -n1; }
notepad_focused() {
    local notepad
    notepad=$(notepad_window)
    [[ -n $notepad && $(xdotool getwindowfocus 2>/dev/null) == "$notepad" ]]
}
click_into_notepad() {
    wine_in_prefix wine notepad >/dev/null 2>&1 &
    NOTEPAD_PID=$!
    XS_CLIP_PIDS+=("$NOTEPAD_PID") # stopped with the rest, should a check end the run
    xs_poll -n 100 notepad_window >/dev/null || return 1
    xs_geometry
    xdotool windowmove "$(notepad_window)" "$WIN_X" $((WIN_Y + WIN_H + 40)) >/dev/null
    sleep 0.2
    xs_click_screen $((WIN_X + 100)) $((WIN_Y + WIN_H + 120))
    xs_poll -n 20 notepad_focused || return 1
    sleep 0.5 # as long as a user stays away at least
}
close_notepad() {
    [[ -n $NOTEPAD_PID ]] || return 0
    xs_end "$NOTEPAD_PID"
    NOTEPAD_PID=""
}

# --- the session -------------------------------------------------------------

stop() {
    wine_stop
    xs_stop
}
# Away from the low display numbers, which other people's X servers on a
# shared machine take first.
XS_DISPLAY_FROM=57
xs_start
trap stop EXIT
# Before Wine starts: it reads the keyboard's layouts once.
xs_use_layouts us,ru
wine_start
xs_launch "$WINE_ENV" "$WINE_PREFIX" wine "$exe"

# Window place and size. An outside resize (xdotool windowsize), which the
# Linux window undoes, is not tried: Wine does not pass it on to a window
# whose frame it draws itself, so the program never hears of it.
if xs_poll -n 30 window_at_home; then
    pass "window opens with its frame's corner at $HOME_X,$HOME_Y and client size ${CLIENT_W}x$CLIENT_H"
else
    fail "window opens with its frame's corner at $HOME_X,$HOME_Y and client size ${CLIENT_W}x$CLIENT_H" \
        "frame at $OUT_X,$OUT_Y size ${OUT_W}x$OUT_H, client ${WIN_W}x$WIN_H ($XS_FRAME-pixel frame, client $XS_CLIENT_TOP pixels down)"
fi

# Measured once: the page starts below the tab bar, 21 pixels down, 4 in.
session_find_page 4 21
session_seven_segment_page
session_selectors
session_lcd_page
# A line break is a space between the words, by either of Windows' paste keys.
for keys in ctrl+v shift+Insert; do
    session_paste_two_lines "keeps the letters, the line break as a space" "Д д" '0xE0(Д)  0x20( )  0xE3(д)  ' "$keys"
done
session_refusal_notice
session_undo "pasting with ctrl+v" clipboard_paste
session_undo "pasting with shift+Insert" shift_insert_paste
session_click_back click_into_notepad close_notepad
session_glyphs_and_pages
session_glyph_page
session_still_running

# Closing as a Windows user does: the program ends by itself, successfully.
xs_key alt+F4
# On a busy machine Wine may take a while to end the process; the wait ends
# as soon as it has.
if xs_poll -s 30 xs_gone "$XS_APP_PID"; then
    wait "$XS_APP_PID"
    status=$?
    if ((status == 0)); then
        pass "alt+F4 closes the window, and the program exits with status 0"
    else
        fail "alt+F4 closes the window, and the program exits with status 0" "exit status $status"
    fi
    XS_APP_PID=""
else
    fail "alt+F4 closes the window, and the program exits with status 0" "still running 30 s later"
fi

finish
