#!/usr/bin/env bash
# Takes a picture of each of Znakomer's four pages, cropped to the window,
# from the real program on a private X server: the digit 0 lit on the first
# page, "Привет" typed and one extra glyph chosen on the LCD page, the help,
# a bell and a degree sign drawn on the glyph page, and the display window
# showing them with the LCD page's text on an A00 module.
# Usage: scripts/screenshots.sh [path of the znakomer executable] [output directory, default docs]
# Without a path it builds the release preset (as scripts/run.sh does) and takes that program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" screenshots
# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/window.sh
source "$root/scripts/lib/window.sh"

exe=${1:-}
outdir=${2:-$root/docs}
[[ -z $exe || $exe == /* ]] || exe="$PWD/$exe"
[[ $outdir == /* ]] || outdir="$PWD/$outdir"
if [[ -z $exe ]]; then
    (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j "$(nproc)")
    exe=$root/build-release/app/znakomer
fi
mkdir -p "$outdir"

# Each wait is for something the picture must show; a wait that runs out
# means the picture would be wrong, so it ends the run.
wait_for() {
    local what=$1
    shift
    xs_poll "$@" || xs_die "gave up waiting: $what"
}

# Copies the window's picture into the output directory.
save() {
    local png
    png=$(snapshot "$1")
    cp "$png" "$outdir/$1.png"
    echo "wrote $outdir/$1.png"
}

lit() {
    local x y
    read -r x y <<<"$(segment_centre "$1")"
    [[ $(page_pixel "$(snapshot digit)" "$x" "$y") == 00B400 ]]
}
cathode_shows_code() { ! same_look "$XS_TMP/before.png" "$(snapshot after)" "${CATHODE[@]}"; }
memo_filled() { ! blank "$(snapshot memo)" "${MEMO[@]}"; }
help_filled() { ! glyphs_shown && ! blank "$(snapshot help)" "${HELP_TEXT[@]}"; }
editor_shown() {
    local png
    png=$(snapshot editor) &&
        [[ $(page_pixel "$png" "${DOT_EDITOR[0]}" "${DOT_EDITOR[1]}") == 000000 &&
            $(page_pixel "$png" $((DOT_EDITOR[0] + 10)) $((DOT_EDITOR[1] + 10))) == FFFFFF ]]
}
dot_dark() {
    [[ $(page_pixel "$(snapshot dot)" $((DOT_EDITOR[0] + 20 * $1 + 10)) $((DOT_EDITOR[1] + 20 * $2 + 10))) == FFFFFF ]]
}
dot_lit() {
    [[ $(page_pixel "$(snapshot dot)" $((DOT_EDITOR[0] + 20 * $1 + 10)) $((DOT_EDITOR[1] + 20 * $2 + 10))) == 00B400 ]]
}
framed() {
    local x=$((GLYPHS[0] + ($1 % 6) * CELL_W)) y=$((GLYPHS[1] + ($1 / 6) * CELL_H))
    [[ $(page_pixel "$(snapshot frame)" "$x" "$y") == FF0000 ]]
}

# Whether a control looks the same in two snapshots.
same_look() {
    local a=$1 b=$2 left=$3 top=$4 width=$5 height=$6 geometry
    geometry="${width}x${height}+$((PAGE_X + left))+$((PAGE_Y + top))"
    [[ $(compare -metric AE <(convert "$a" -crop "$geometry" +repage png:-) \
        <(convert "$b" -crop "$geometry" +repage png:-) null: 2>&1) == 0 ]]
}

xs_start
xs_launch "$exe"
wait_for "the digit on the first page" -n 50 find_page
((${#TABS[@]} == 3)) || xs_die "found ${#TABS[@]} tabs, not 3"

# The digit 0: all segments but g and the decimal point.
snapshot before >/dev/null
for seg in a b c d e f; do
    click_segment "$seg"
done
for seg in a b c d e f; do
    wait_for "segment $seg to light" lit "$seg"
done
wait_for "the result fields to show the code" cathode_shows_code
save page-seven-segment

click_tab 1
wait_for "the LCD page" -n 50 glyphs_shown
click_control "${ENTRY[@]}"
xs_type "Привет"
wait_for "the codes in the memo" memo_filled
click_glyph 25 # the bell
wait_for "the red frame" framed 25
save page-lcd

click_tab 2
wait_for "the help text" -n 50 help_filled
save page-help

# The last tab lies beyond the tab bar's arrows: the keyboard turns to it.
xs_key ctrl+Tab
wait_for "the glyph page" -n 50 editor_shown
# A bell in slot 0, then a degree sign in slot 1, dot by dot.
for dot in "2 0" "1 1" "2 1" "3 1" "1 2" "2 2" "3 2" "1 3" "2 3" "3 3" "0 4" "1 4" "2 4" "3 4" "4 4" "2 6"; do
    # shellcheck disable=SC2086 # the column and the row
    click_dot $dot
done
wait_for "the bell's last dot to light" dot_lit 2 6
click_at_page $((SLOT_GLYPHS[0] + 19 + 9)) $((SLOT_GLYPHS[1] + 14))
wait_for "slot 1 in the editor" dot_dark 2 6
for dot in "1 0" "2 0" "0 1" "3 1" "0 2" "3 2" "1 3" "2 3"; do
    # shellcheck disable=SC2086
    click_dot $dot
done
wait_for "the degree sign's last dot to light" dot_lit 2 3
sleep 0.5 # a refresh or more, for the outputs
save page-glyphs

# The display window, opened by its key: the bell and the degree sign of
# slots 0 and 1 named in it, on a module with the Japanese generator A00,
# which has few Russian letters of its own. Places are the window's client
# pixels of its layout; the texts go in by the clipboard, which carries
# every character.
xs_key F2
XS_TITLE="Дисплей"
wait_for "the display window" -n 50 xs_find_window
sleep 0.5
display_click() {
    xs_geometry
    xs_click_screen $((WIN_X + $1)) $((WIN_Y + $2))
}
paste_into() {
    display_click "$1" "$2"
    xs_key ctrl+a
    xs_clip_set "$3"
    xs_key ctrl+v
}
paste_into 100 34 "A00 (японский)"
paste_into 570 34 "♪°"
paste_into 600 82 "Мороз -5° ♪"
sleep 0.5 # a refresh or more
save display-window
