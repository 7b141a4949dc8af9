#!/usr/bin/env bash
# Drives Znakomer's window at a scale of the screen (QT_SCALE_FACTOR) on a
# 1280x1024 X server, as on a dense screen: the whole window lies on the
# screen, and a click on the digit acts on the picture pixel drawn under it,
# device pixel by device pixel: the left outline of segment a is no part of
# it, the right one is.
# Usage: scripts/user-test-scale.sh [path of the znakomer executable]
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" user-test || exit 2
# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/window.sh
source "$root/scripts/lib/window.sh"
# shellcheck source=lib/checks.sh
source "$root/scripts/lib/checks.sh"

exe=${1:-$root/build/app/znakomer}
[[ $exe == /* ]] || exe="$PWD/$exe"
readonly SCREEN_W=1280 SCREEN_H=1024

checks_start 120
xs_start "${SCREEN_W}x${SCREEN_H}x24"

# The first row from the top with a black run as long as a's top edge (55
# picture pixels): prints that row and the run's first and last column.
top_edge_of_a() { xs_black_runs "$1" "$2" "$3" | head -n1; }

# The black pixels of one row between two columns, one column a line.
black_columns() {
    xs_pixels "$1" "$(($3 - $2 + 1))x1+$2+$4" | awk -v from="$2" '$3 == "000000" { print from + $1 }'
}

# The cathode field's text, copied as a user copies it.
cathode_shows() {
    xs_clip_set "$SENTINEL"
    xs_click_screen "$CATHODE_X" "$CATHODE_Y"
    xs_key ctrl+a ctrl+c
    xs_poll -n 5 clipboard_changed
    xs_clip_is "$1"
}

for scale in 2 1.5; do
    export QT_SCALE_FACTOR=$scale
    xs_launch "$exe"
    sleep 1 # the window placed and drawn
    xs_geometry
    if ((WIN_X >= 0 && WIN_Y >= 0 && WIN_X + WIN_W <= SCREEN_W && WIN_Y + WIN_H <= SCREEN_H)); then
        pass "scale $scale: the window (${WIN_W}x$WIN_H at $WIN_X,$WIN_Y) lies on the ${SCREEN_W}x$SCREEN_H screen"
    else
        fail "scale $scale: the window lies on the ${SCREEN_W}x$SCREEN_H screen" "${WIN_W}x$WIN_H at $WIN_X,$WIN_Y"
    fi
    # Where it fits, it keeps the designed place, scaled.
    if [[ $scale == 1.5 ]]; then
        if ((WIN_X >= 412 && WIN_X <= 413 && WIN_Y == 249)); then
            pass "scale 1.5: the window keeps its designed place, 275,166 scaled"
        else
            fail "scale 1.5: the window keeps its designed place, 275,166 scaled" "at $WIN_X,$WIN_Y"
        fi
    fi

    png=$(snapshot "scale-$scale")
    read -r edge_y edge_from edge_to <<<"$(awk -v s="$scale" 'BEGIN { printf "%d %d", 55 * s - 1, 55 * s + 1 }' |
        { read -r min max; top_edge_of_a "$png" "$min" "$max"; })"
    if [[ -z ${edge_y:-} ]]; then
        fail "scale $scale: the digit is drawn" "no top edge of a found"
        xs_end "$XS_APP_PID"
        continue
    fi
    # Picture pixel 20 of a's height, and the cathode field at 321+32, 104+10
    # of the page, whose corner is 26,12 before a's top edge.
    row=$(awk -v y="$edge_y" -v s="$scale" 'BEGIN { printf "%d", y + 8 * s }')
    CATHODE_X=$(awk -v x="$edge_from" -v s="$scale" -v wx="$WIN_X" 'BEGIN { printf "%d", wx + x + (353 - 26) * s }')
    CATHODE_Y=$(awk -v y="$edge_y" -v s="$scale" -v wy="$WIN_Y" 'BEGIN { printf "%d", wy + y + (114 - 12) * s }')
    mapfile -t columns < <(black_columns "$png" $((edge_from - 2)) $((edge_to + 2)) "$row")
    left=() right=()
    for x in "${columns[@]}"; do
        if ((x < edge_from + (edge_to - edge_from) / 2)); then left+=("$x"); else right+=("$x"); fi
    done
    if ((${#left[@]} >= 1 && ${#right[@]} >= 1)); then
        pass "scale $scale: a's outlines drawn at device columns ${left[*]} and ${right[*]}"
    else
        fail "scale $scale: a's outlines drawn" "black at '${columns[*]}' on row $row"
    fi

    want=00000000
    for x in "${left[@]}"; do
        xs_click_screen $((WIN_X + x)) $((WIN_Y + row))
        sleep 0.5 # never a double-click with the next one
        if xs_poll -n 4 cathode_shows "$want"; then
            pass "scale $scale: a click on the left outline of a (device column $x) leaves a dark"
        else
            fail "scale $scale: a click on the left outline of a (device column $x) leaves a dark" "cathode '$(xs_clip_get)'"
        fi
    done
    for x in "${right[@]}"; do
        [[ $want == 00000000 ]] && want=00000001 || want=00000000
        xs_click_screen $((WIN_X + x)) $((WIN_Y + row))
        sleep 0.5
        if xs_poll -n 8 cathode_shows "$want"; then
            pass "scale $scale: a click on the right outline of a (device column $x) toggles a: $want"
        else
            fail "scale $scale: a click on the right outline of a (device column $x) toggles a: $want" "cathode '$(xs_clip_get)'"
        fi
    done
    xs_end "$XS_APP_PID"
done

finish
