# shellcheck shell=bash
# The session a user has with Znakomer's window, the same on every system it
# runs on: each step clicks, types, pastes and copies, then checks what the
# window shows. Needs checks.sh sourced first (and what that needs).

# Finds the page's corner by the digit drawn on it, and the tabs; ends the
# run when there are not three tabs to click (the fourth is out of view
# behind the tab bar's arrows, and reached with the keyboard). Without a digit the corner is
# taken to be where it was measured once, given as x and y: that lets the
# remaining checks run.
session_find_page() {
    if xs_poll -n 5 find_page; then
        pass "the dark digit is drawn on the first page (picture corner at $PAGE_X,$PAGE_Y of the window)"
    else
        fail "the dark digit is drawn on the first page" "no digit outline found"
        PAGE_X=$1 PAGE_Y=$2
        read -r -a TABS <<<"$(xs_locate_tabs "$XS_TMP/first-page.png" "$TAB_FACE_ROW")"
    fi
    if ((${#TABS[@]} == 3)); then
        pass "three page tabs in view"
    else
        fail "three page tabs in view" "found ${#TABS[@]} tab faces"
        finish
    fi
}

session_seven_segment_page() {
    expect_field "common cathode starts at 00000000" 00000000 "${CATHODE[@]}"
    expect_field "common anode starts at 11111111" 11111111 "${ANODE[@]}"

    # Each segment is clicked once; the clicks are far apart, so none pairs up
    # with the one before into a double-click.
    local seg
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
}

# The port-bit selectors, with a-f lit and hexadecimal chosen (0x3F), as the
# seven-segment page's checks leave them; they are left so again.
session_selectors() {
    # The wheel turns a selector only while it has the keyboard focus, not
    # one the pointer merely rests on.
    click_control "${ANODE[@]}"
    local x y
    read -r x y <<<"$(centre_of "${B_SELECTOR[@]}")"
    point_at_page "$x" "$y"
    xdotool click 5 click 5 click 5
    expect_field "the wheel over b's selector with the focus elsewhere leaves b on bit 1" 1 "${B_SELECTOR[@]}"

    # The text the field shows names the item, however it came there: an
    # undo gives back dp's bit 7.
    click_control "${DP_SELECTOR[@]}"
    xs_key ctrl+a
    xs_type 9
    xs_key ctrl+z
    click_segment dp
    expect_field "dp's selector typed over with 9, undone, and dp lit: common cathode 0xBF" 0xBF "${CATHODE[@]}"
    sleep 0.5 # not a double-click
    click_segment dp
    expect_field "dp darkened again: common cathode 0x3F" 0x3F "${CATHODE[@]}"
}

# An empty memo gives nothing to copy: look at it instead.
memo_blank() {
    local png
    png=$(snapshot memo) && blank "$png" "${MEMO[@]}"
}

# The LCD page: typing, and the line length.
session_lcd_page() {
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
    if xs_poll -n 30 memo_blank; then pass "emptied entry: memo empty"; else fail "emptied entry: memo empty" "text still drawn in the memo"; fi
    click_control "${ENTRY[@]}"
    xs_type "abcdefghij"
    expect_field "line length 8: of 10 typed characters the entry keeps 8" abcdefgh "${ENTRY[@]}"
    expect_field "line length 8: memo shows 8 codes" \
        '0x61(a)  0x62(b)  0x63(c)  0x64(d)  0x65(e)  0x66(f)  0x67(g)  0x68(h)  ' "${MEMO[@]}"
}

# A paste through the entry's filter of two lines with characters the display
# does not show as themselves. The caller gives what the entry keeps, with the
# words that tell what it is, and the codes the memo then shows; and the keys
# that paste, ctrl+v unless given.
session_paste_two_lines() {
    local words=$1 kept=$2 codes=$3 keys=${4:-ctrl+v}
    clear_field "${ENTRY[@]}"
    xs_clip_set "Д😀°{中
д"
    click_control "${ENTRY[@]}"
    xs_key "$keys"
    expect_field "pasting Д😀°{中, a line break and д with $keys $words" "$kept" "${ENTRY[@]}"
    expect_field "pasted $kept: memo shows its codes" "$codes" "${MEMO[@]}"
}

# The windows on the screen besides the program's window, one "left top
# width height" (screen pixels) a line; a notice such as a tool tip is one.
shown_popups() {
    local id
    while read -r id; do
        (($(printf '%d' "$id") == XS_WIN)) && continue
        xwininfo -id "$id" 2>/dev/null | awk '
            /Absolute upper-left X:/ { x = $NF }
            /Absolute upper-left Y:/ { y = $NF }
            /^ *Width:/ { w = $NF }
            /^ *Height:/ { h = $NF }
            /Map State: IsViewable/ { shown = 1 }
            END { if (shown && w > 20 && h > 10) print x, y, w, h }'
    done < <(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }')
}

# A notice at the entry: a window whose top lies within 30 pixels of the
# entry's lower edge and that overlaps it sideways.
notice_at_entry() {
    xs_geometry
    local left=$((WIN_X + PAGE_X + ENTRY[0])) bottom=$((WIN_Y + PAGE_Y + ENTRY[1] + ENTRY[3]))
    shown_popups | awk -v left="$left" -v right="$((left + ENTRY[2]))" -v bottom="$bottom" '
        $1 < right && $1 + $3 > left && $2 >= bottom - 30 && $2 <= bottom + 30 { found = 1 }
        END { exit !found }'
}

no_notice_at_entry() { ! notice_at_entry; }

# What the entry refuses, it says so at the entry, without taking the focus
# (typing goes on into the entry); what it takes whole, it says nothing of.
session_refusal_notice() {
    clear_field "${ENTRY[@]}"
    xs_clip_set "25°C"
    click_control "${ENTRY[@]}"
    xs_key ctrl+v
    if xs_poll -n 20 notice_at_entry; then
        pass "pasting 25°C: a notice shows at the entry"
    else
        fail "pasting 25°C: a notice shows at the entry" "windows besides the program's: $(shown_popups | tr '\n' ';')"
    fi
    xs_type "x"
    expect_field "typing goes on into the entry under the notice: 25Cx" "25Cx" "${ENTRY[@]}"

    clear_field "${ENTRY[@]}"
    xs_poll -n 30 no_notice_at_entry
    xs_clip_set "ok"
    click_control "${ENTRY[@]}"
    xs_key ctrl+v
    sleep 0.5 # what is tested is that nothing comes
    if notice_at_entry; then
        fail "pasting ok, which the entry takes whole: no notice" "windows besides the program's: $(shown_popups | tr '\n' ';')"
    else
        pass "pasting ok, which the entry takes whole: no notice"
    fi
    xs_type "{"
    if xs_poll -n 20 notice_at_entry; then
        pass "typing { after ok: a notice shows at the entry"
    else
        fail "typing { after ok: a notice shows at the entry" "windows besides the program's: $(shown_popups | tr '\n' ';')"
    fi
    expect_field "typed { refused: the entry keeps ok" "ok" "${ENTRY[@]}"
}

# Undo gives back what the last edit took, and only that. The second edit is
# a paste at the end of the entry, made by the command given (with the text
# to paste), which the check names by the words given.
session_undo() {
    local paste_words=$1 paste_command=$2
    clear_field "${ENTRY[@]}"
    click_control "${ENTRY[@]}"
    xs_type "abcdef"
    xs_key Home Delete ctrl+z
    expect_field "abcdef typed, its first letter deleted, then undone: the entry holds abcdef" abcdef "${ENTRY[@]}"
    "$paste_command" "Ж😀ж"
    expect_field "$paste_words Ж😀ж after abcdef adds Жж" "abcdefЖж" "${ENTRY[@]}"
    xs_key ctrl+z
    expect_field "that paste undone: the entry holds abcdef again" abcdef "${ENTRY[@]}"
}

# --- text dragged from another program ----------------------------------------

# Another program's text field to drag from: a plain multi-line text field
# whose drags offer its text to be moved (tests/support/TextSource.cpp). Its
# text is printed on every change, the last line being the text it holds,
# with line breaks and tabs as \n and \t.
SOURCE_PID="" SOURCE_TEXT=""

source_shown() { xdotool search --onlyvisible --name '^Text source$' >/dev/null 2>&1; }

# Starts the source below the window with the text given (with \n and \t),
# all of it selected, and drags that selection onto the entry as a user does:
# press on the selected text, move in steps, release. The program's window
# takes the keyboard again afterwards.
drag_into_entry() {
    local source_exe=$1 text=$2
    xs_geometry
    local sx=$WIN_X sy=$((WIN_Y + WIN_H + 40)) ex ey i
    "$source_exe" "$sx" "$sy" "$text" >"$XS_TMP/source.log" 2>/dev/null &
    SOURCE_PID=$!
    XS_CLIP_PIDS+=("$SOURCE_PID") # stopped with the rest, should a check end the run
    xs_poll source_shown || return 1
    read -r ex ey <<<"$(centre_of "${ENTRY[@]}")"
    ex=$((WIN_X + PAGE_X + ex)) ey=$((WIN_Y + PAGE_Y + ey))
    xdotool mousemove $((sx + 10)) $((sy + 10)) mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((sx + 10 + (ex - sx - 10) * i / 10)) $((sy + 10 + (ey - sy - 10) * i / 10))
        sleep 0.05
    done
    sleep 0.2 # the entry answers the last move before the release
    xdotool mouseup 1
    xdotool windowfocus "$XS_WIN"
}

# What the source holds after the drop, once it has had the time to delete
# what it offered if the drop had been a move; then it is closed.
source_after_drop() {
    sleep 0.5
    SOURCE_TEXT=$(tail -n1 "$XS_TMP/source.log")
    kill "$SOURCE_PID" 2>/dev/null
    wait "$SOURCE_PID" 2>/dev/null
}

expect_source_kept() {
    local name=$1 text=$2
    source_after_drop
    if [[ $SOURCE_TEXT == "$text" ]]; then
        pass "$name"
    else
        fail "$name" "the source holds '$SOURCE_TEXT'"
    fi
}

# A drop into the entry is a copy: the source keeps all its text, whatever
# the entry takes of it. The text source is the program given.
session_drop_from_another_program() {
    local source_exe=$1
    [[ -x $source_exe ]] || {
        fail "text dragged from another program" "no text source program at $source_exe"
        return
    }
    # The source is closed before the entry is read: a text field of Qt's own,
    # driven by xdotool, may go on dragging its selection after the drop while
    # it lives, and drop it again where the pointer then clicks.
    clear_field "${ENTRY[@]}"
    drag_into_entry "$source_exe" 'Да°{😀\n\tок'
    expect_source_kept "a drop is a copy: the source keeps all its text" 'Да°{😀\n\tок'
    expect_field "Да°{😀, a line break, a tab and ок dragged from another program: the entry keeps Да, two spaces and ок" \
        "Да  ок" "${ENTRY[@]}"

    clear_field "${ENTRY[@]}"
    drag_into_entry "$source_exe" '°{}~€'
    expect_source_kept "the source of °{}~€ keeps it" '°{}~€'
    if xs_poll -n 10 memo_blank; then pass "°{}~€ dragged onto the empty entry: nothing put in"; else fail "°{}~€ dragged onto the empty entry: nothing put in" "memo shows codes"; fi

    clear_field "${ENTRY[@]}"
    drag_into_entry "$source_exe" '°№{'
    expect_source_kept "the source of °№{ keeps it" '°№{'
    expect_field "°№{ dragged: the entry keeps №, which the display has a glyph for" "№" "${ENTRY[@]}"

    clear_field "${ENTRY[@]}"
    drag_into_entry "$source_exe" 'abcdefghijklmnop'
    expect_source_kept "the source of the 16 letters keeps all 16" abcdefghijklmnop
    expect_field "16 letters dragged at line length 8: the entry keeps 8" abcdefgh "${ENTRY[@]}"
}

# --- coming back from another program -----------------------------------------

# Leaves the window with the focus in a read-only field (the first four
# numbers), by the command given, which clicks into another program's window
# and keeps it open; comes back by a click into the field given by the next
# four, selects all there and types the text. The second command given closes
# the other program.
click_back_and_type() {
    local leave=$1 close=$2 text=$3
    shift 3
    click_control "${@:1:4}"
    if ! "$leave"; then
        "$close"
        return 1
    fi
    click_control "${@:5:4}"
    xs_key ctrl+a
    xs_type "$text"
    "$close"
}

# Typing after a click back into the window goes to the field clicked, on
# the LCD page, as shown when called, and on the glyph page, which is shown
# for the check. The caller gives the commands of click_back_and_type.
session_click_back() {
    local leave=$1 close=$2
    if click_back_and_type "$leave" "$close" abc "${MEMO[@]}" "${ENTRY[@]}"; then
        expect_field "left from the memo for another program, back by a click into the entry: abc typed goes there" \
            abc "${ENTRY[@]}"
    else
        fail "left from the memo for another program" "the other program's window took no focus"
    fi
}

session_click_back_on_the_glyph_page() {
    local leave=$1 close=$2
    if click_back_and_type "$leave" "$close" 3 "${ARRAY_FIELD[@]}" "${SLOT_CHOOSER_FIELD[@]}"; then
        expect_field "left from the C array for another program, back by a click into Знакоместо: 3 typed chooses slot 3" \
            3 "${SLOT_CHOOSER_FIELD[@]}"
    else
        fail "left from the C array for another program" "the other program's window took no focus"
    fi
}

help_page_shown() {
    local png
    png=$(snapshot help-page) && ! glyphs_shown && ! blank "$png" "${HELP_TEXT[@]}"
}

# The glyph picker, then the help page and back: outputs stay as they were left.
session_glyphs_and_pages() {
    click_glyph 0
    expect_field "top-left glyph: code 0x7B" " 0x7B" "${GLYPH_CODE[@]}"
    expect_red_frame "top-left glyph framed in red" 0 0 19 25
    click_glyph 29
    expect_field "bottom-right glyph: code 0xFF" " 0xFF" "${GLYPH_CODE[@]}"
    expect_red_frame "bottom-right glyph framed in red, first frame gone" 95 100 114 125

    click_tab 2
    if xs_poll -n 30 help_page_shown; then
        pass "help page shows its text instead of the LCD page"
    else
        fail "help page shows its text instead of the LCD page"
    fi
    click_tab 1
    expect_field "back on the LCD page: glyph code still 0xFF" " 0xFF" "${GLYPH_CODE[@]}"
    expect_red_frame "back on the LCD page: frame still on the bottom-right glyph" 95 100 114 125
    click_tab 0
    # The page is painted some time after the switch: wait for the digit's
    # outline before reading its fill (a digit never drawn fails the check).
    xs_poll -n 30 find_page
    expect_segments_lit "back on the first page: a-f still lit" "a b c d e f"
    expect_field "back on the first page: common cathode 0x3F" 0x3F "${CATHODE[@]}"
}

# The editor's grid where the glyph page has it: black lines 20 pixels apart
# around white dots (the first page has white there).
dot_editor_shown() {
    local png x=${DOT_EDITOR[0]} y=${DOT_EDITOR[1]}
    png=$(snapshot dot-editor) &&
        [[ $(page_pixel "$png" "$x" "$y") == 000000 && $(page_pixel "$png" $((x + 20)) $((y + 10))) == 000000 &&
            $(page_pixel "$png" $((x + 10)) $((y + 10))) == FFFFFF ]]
}

# The glyph page, the last, turned to from the first page with the keyboard:
# a degree sign drawn dot by dot, its row bytes copied, then inverted.
session_glyph_page() {
    point_at_page 200 100 # where the keyboard goes, on Wine
    xs_key ctrl+Prior
    if xs_poll -n 30 dot_editor_shown; then
        pass "ctrl+Page Up on the first page turns round to the glyph page"
    else
        fail "ctrl+Page Up on the first page turns round to the glyph page" "no dot editor where it belongs"
        return
    fi
    local dot
    for dot in "1 0" "2 0" "0 1" "3 1" "0 2" "3 2" "1 3" "2 3"; do
        # shellcheck disable=SC2086 # the column and the row
        click_dot $dot
    done
    expect_field "a degree sign drawn dot by dot: its row bytes" \
        "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}" "${GLYPH_BYTES[@]}"
    if [[ $(page_pixel "$(snapshot dot-lit)" $((DOT_EDITOR[0] + 30)) $((DOT_EDITOR[1] + 10))) == 00B400 ]]; then
        pass "a lit dot is green"
    else
        fail "a lit dot is green" "the dot's middle is not 00B400"
    fi
    # The button held on a dot while ctrl+Page Up turns to the help page, and
    # released there: no click, back on the glyph page the dot is still dark.
    # (xs_key's --clearmodifiers would let go of the button for the keys.)
    point_at_dot 4 7
    xdotool mousedown 1
    xdotool key ctrl+Prior
    xs_poll -n 30 help_page_shown
    xdotool mouseup 1
    xs_key ctrl+Next
    xs_poll -n 30 dot_editor_shown
    expect_field "a dot pressed, the page turned away and the button released there: the row bytes as they were" \
        "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}" "${GLYPH_BYTES[@]}"
    click_control "${INVERT[@]}"
    expect_field "Инвертировать: the inverted degree sign's row bytes" \
        "{0x13, 0x0D, 0x0D, 0x13, 0x1F, 0x1F, 0x1F, 0x1F}" "${GLYPH_BYTES[@]}"
}

session_still_running() {
    if kill -0 "$XS_APP_PID" 2>/dev/null; then
        pass "the program is still running after the session"
    else
        fail "the program is still running after the session" "it exited"
    fi
}
