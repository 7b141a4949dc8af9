# shellcheck shell=bash
# Znakomer's window as the driving scripts see it: where its controls are and
# how to reach them with the pointer. Needs xsession.sh sourced first.
# The constants are read by the scripts that source this file.
# shellcheck disable=SC2034

# Where the window opens and how big its client area is.
readonly HOME_X=275 HOME_Y=166 CLIENT_W=425 CLIENT_H=225
# A row of the tab bar just below its top edge: above the captions' text,
# inside every tab face, the raised current one and the others alike. A
# script may set another before sourcing this file, for a tab bar drawn
# otherwise.
readonly TAB_FACE_ROW=${TAB_FACE_ROW:-3}

# Controls, in page pixels: left, top, width, height.
readonly CATHODE=(321 104 64 21) ANODE=(321 160 63 21)
readonly RADIO_GROUP=(144 88 141 97)
# The port-bit selectors of segments b and dp.
readonly B_SELECTOR=(167 40 32 21) DP_SELECTOR=(377 40 33 21)
readonly ENTRY=(4 24 181 21) MEMO=(4 60 277 129) LINE_LENGTH=(200 24 81 21)
readonly GLYPHS=(294 38 115 126) GLYPH_CODE=(329 168 44 21)
readonly HELP_TEXT=(55 10 302 176)
# The glyph page: the dot editor (a dot 20 pixels, on a grid), the invert
# button, the small glyphs (cells 19 pixels wide) and the chosen glyph's row bytes.
readonly DOT_EDITOR=(4 4 101 161) INVERT=(310 3 104 23) SLOT_GLYPHS=(112 32 153 29)
readonly GLYPH_BYTES=(112 82 302 21)
# The glyph page's read-only C array field, and the field of its slot
# chooser: the left half, as its arrow takes the right.
readonly ARRAY_FIELD=(112 108 302 85) SLOT_CHOOSER_FIELD=(180 4 20 21)
# Glyph cells are 19 by 25 pixels and share their border lines.
readonly CELL_W=19 CELL_H=25

# Segment rectangles of the digit (left, top, right, bottom; right and bottom
# exclusive), in picture pixels; the picture sits at the page's corner.
declare -gA SEGMENT=(
    [a]="26 12 81 29" [g]="26 92 81 109" [d]="26 172 81 189"
    [f]="4 28 21 93" [b]="86 28 103 93" [e]="4 108 21 173" [c]="86 108 103 173"
    [dp]="108 172 125 189"
)

# The page's corner in window pixels and the middle of each tab in view
# ("Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  "; the
# fourth, "Свои символы", lies beyond the tab bar's arrows while the first
# page is shown), found by find_page on a snapshot of the first page.
PAGE_X=0 PAGE_Y=0
TABS=()

snapshot() { xs_snap "$XS_TMP/$1.png" && echo "$XS_TMP/$1.png"; }

# Finds the page's corner by the digit drawn at it, and the tabs above it.
# Fails when the digit is not (yet) drawn.
find_page() {
    local png corner
    png=$(snapshot first-page) && corner=$(xs_locate_digit "$png") || return 1
    read -r PAGE_X PAGE_Y <<<"$corner"
    read -r -a TABS <<<"$(xs_locate_tabs "$png" "$TAB_FACE_ROW")"
}

click_at_page() {
    xs_geometry
    xs_click_screen $((WIN_X + PAGE_X + $1)) $((WIN_Y + PAGE_Y + $2))
}

# Moves the pointer there without clicking.
point_at_page() {
    xs_geometry
    xdotool mousemove $((WIN_X + PAGE_X + $1)) $((WIN_Y + PAGE_Y + $2))
}

# The middle of a control given as left top width height.
centre_of() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

click_control() {
    local x y
    read -r x y <<<"$(centre_of "$@")"
    click_at_page "$x" "$y"
}

middle_click_control() {
    local x y
    read -r x y <<<"$(centre_of "$@")"
    xs_geometry
    xdotool mousemove $((WIN_X + PAGE_X + x)) $((WIN_Y + PAGE_Y + y)) click 2
}

click_tab() {
    xs_geometry
    xs_click_screen $((WIN_X + TABS[$1])) $((WIN_Y + PAGE_Y / 2))
}

segment_centre() {
    local r
    read -r -a r <<<"${SEGMENT[$1]}"
    echo $(((r[0] + r[2]) / 2)) $(((r[1] + r[3]) / 2))
}

click_segment() {
    local x y
    read -r x y <<<"$(segment_centre "$1")"
    click_at_page "$x" "$y"
}

point_at_segment() {
    local x y
    read -r x y <<<"$(segment_centre "$1")"
    point_at_page "$x" "$y"
}

# The middle of glyph cell i (0 top left, 6 a row).
click_glyph() {
    click_at_page $((GLYPHS[0] + ($1 % 6) * CELL_W + CELL_W / 2)) $((GLYPHS[1] + ($1 / 6) * CELL_H + CELL_H / 2))
}

# The middle of the editor's dot in column c, row r.
click_dot() {
    click_at_page $((DOT_EDITOR[0] + 20 * $1 + 10)) $((DOT_EDITOR[1] + 20 * $2 + 10))
}
point_at_dot() {
    point_at_page $((DOT_EDITOR[0] + 20 * $1 + 10)) $((DOT_EDITOR[1] + 20 * $2 + 10))
}

# The i-th of the radio group's buttons, stacked in one column below the
# group's caption.
click_radio() {
    local caption=14
    click_at_page $((RADIO_GROUP[0] + 30)) $((RADIO_GROUP[1] + caption + (RADIO_GROUP[3] - caption) * (2 * $1 + 1) / 6))
}

# Whether the inside of a control, 4 pixels in from its edges, is one colour.
blank() {
    local png=$1 left=$2 top=$3 width=$4 height=$5
    local colours
    colours=$(convert "$png" -crop "$((width - 8))x$((height - 8))+$((PAGE_X + left + 4))+$((PAGE_Y + top + 4))" +repage \
        -format '%k' info:)
    [[ $colours == 1 ]]
}

# The colour of a page pixel in a snapshot, RRGGBB.
page_pixel() { xs_pixel "$1" $((PAGE_X + $2)) $((PAGE_Y + $3)); }

# Whether the glyph picture is on the screen where the LCD page has it.
glyphs_shown() {
    local png at
    png=$(snapshot glyphs) && at=$(xs_locate_glyphs "$png") &&
        [[ $at == "$((PAGE_X + GLYPHS[0])) $((PAGE_Y + GLYPHS[1]))" ]]
}
