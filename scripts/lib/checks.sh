# shellcheck shell=bash
# The checks of the scripts that drive Znakomer's window as a user does: a
# PASS or FAIL line for each, a count at the end, and the ways a user reads
# the window (copying a field's text, looking at the pictures' pixels).
# Needs xsession.sh and window.sh sourced first; call checks_start, then the
# checks, then finish.

# shellcheck source=tally.sh
source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

# Bounds the whole run even when every check fails: past this many seconds
# each wait makes a single attempt.
CHECKS_SECONDS=90
checks_start() {
    CHECKS_SECONDS=${1:-$CHECKS_SECONDS}
    XS_DEADLINE=$((SECONDS + CHECKS_SECONDS))
}

# Setup that fails (no X server, no window) still ends with the count line.
xs_on_die() {
    fail "setup" "$1"
    tally_line
}

finish() {
    ((SECONDS < XS_DEADLINE)) || fail "the checks ran within their time limit" "waits were cut short after $CHECKS_SECONDS s"
    tally_exit
}

# What the clipboard holds before each copy, so that text left there by an
# earlier copy can never pass for the text a check expects.
readonly SENTINEL="(nothing copied)"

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
