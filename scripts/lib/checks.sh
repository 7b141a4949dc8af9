# shellcheck shell=bash
# The checks of the scripts that drive Znakomer's window as a user does: a
# PASS or FAIL line for each, a count at the end, and the ways a user reads
# the window (copying a field's text, looking at the pictures' pixels).
# Needs xsession.sh and window.sh sourced first; call checks_start, then the
# checks, then finish.

# shellcheck source=tally.sh
source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"

# Bounds a run in which checks fail: once the waits that came to nothing
# have taken this many seconds in all, each wait makes a single attempt
# (xs_poll). Waits that succeed, however late, cost nothing of it.
checks_start() {
    XS_IN_VAIN_LIMIT=${1:-90}
}

# Setup that fails (no X server, no window) still ends with the count line.
xs_on_die() {
    fail "setup" "$1"
    tally_line
}

finish() {
    ! xs_out_of_time || fail "waiting in vain took less than $XS_IN_VAIN_LIMIT s in all" "later waits were cut short to one attempt each"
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

# How long a copy may take to reach the clipboard, in seconds. From a
# program under Wine it goes through Wine's desktop process, which serves
# the X clipboard, and which a busy machine may run seconds late; a user
# waits as long before deciding that nothing was copied.
readonly COPY_SECONDS=10

# What the last look at the clipboard found.
COPIED=""
# Whether the clipboard holds something copied since the sentinel: a read
# that fails (the owner could not give the text yet) is no answer.
copy_arrived() { COPIED=$(xs_clip_get) && [[ $COPIED != "$SENTINEL" ]]; }
await_copy() { xs_poll -s "$COPY_SECONDS" copy_arrived; }

# A failed check's account of the clipboard.
copy_report() { # what was expected
    if [[ $COPIED == "$SENTINEL" ]]; then
        echo "nothing reached the clipboard within $COPY_SECONDS s, expected '$1'"
    else
        echo "clipboard holds '$COPIED', expected '$1'"
    fi
}

# Copies the field until it shows the text (outputs follow the inputs at the
# next refresh, not at once), then reports.
field_shows() {
    local want=$1
    shift
    copy_field "$@"
    await_copy && [[ $COPIED == "$want" ]]
}

expect_field() {
    local name=$1 want=$2
    shift 2
    if xs_poll -n 8 field_shows "$want" "$@"; then
        pass "$name"
    else
        fail "$name" "$(copy_report "$want")"
    fi
}

# Selects a field, waits for several refreshes of the window, then copies:
# the selection must still be there. When nothing was copied, a second
# ctrl+c tells whether the selection was gone (it copies nothing either) or
# the first copy was lost on its way.
expect_selection_kept() {
    local name=$1 want=$2 report
    shift 2
    xs_clip_set "$SENTINEL"
    select_field "$@"
    sleep 0.5 # the waiting is what is tested: five refreshes happen meanwhile
    xs_key ctrl+c
    if await_copy && [[ $COPIED == "$want" ]]; then
        pass "$name"
        return
    fi
    report=$(copy_report "$want")
    if [[ $COPIED == "$SENTINEL" ]]; then
        xs_key ctrl+c
        if await_copy; then report+="; a second ctrl+c copied '$COPIED'"; else report+="; a second ctrl+c copied nothing either"; fi
    fi
    fail "$name" "$report"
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
