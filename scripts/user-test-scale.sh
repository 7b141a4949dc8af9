#!/usr/bin/env bash
# Drives Znakomer's window at a scale of the screen (QT_SCALE_FACTOR) on a
# 1280x1024 X server, as on a dense screen: the whole window lies on the
# screen; the digit is shown as the window shows it at a scale of 1, each
# picture pixel a square of as many device pixels as the scale holds whole
# (2 at 2, 1 at 1.5), centred in its control's place with the page showing in
# the margin; and a click on a device pixel acts on the picture pixel drawn
# there: on segment a's near outline it leaves a as it is, on its far outline
# it toggles a, in the margin it does nothing.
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
# The digit's picture, in picture pixels: its control's size.
readonly DIGIT_W=129 DIGIT_H=193

checks_start 150
xs_start "${SCREEN_W}x${SCREEN_H}x24"

# The cathode field's text, copied as a user copies it.
cathode_shows() {
    xs_clip_set "$SENTINEL"
    xs_click_screen "$CATHODE_X" "$CATHODE_Y"
    xs_key ctrl+a ctrl+c
    await_copy && [[ $COPIED == "$1" ]]
}

# A window pixel of the page at a scale: where the page pixel's corner lies
# on the device, rounded as Qt rounds a control's edges.
device_of() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# Clicks a device pixel of the window and expects the cathode field to show
# what it must then.
expect_click() { # x y want name
    xs_click_screen $((WIN_X + $1)) $((WIN_Y + $2))
    sleep 0.5 # never a double-click with the next one
    if xs_poll -n 8 cathode_shows "$3"; then
        pass "$4"
    else
        fail "$4" "cathode: $(copy_report "$3")"
    fi
}

# The picture as designed: the window at a scale of 1 shows it pixel for
# pixel, its page's corner found by the digit's outlines.
xs_launch "$exe"
if ! xs_poll find_page; then
    fail "scale 1: the digit is drawn" "its outlines not found"
    finish
fi
designed="$XS_TMP/designed.txt"
xs_pixels "$(snapshot scale-1)" "${DIGIT_W}x$DIGIT_H+$PAGE_X+$PAGE_Y" >"$designed"
pass "scale 1: the designed digit read at page corner $PAGE_X,$PAGE_Y"
xs_end "$XS_APP_PID"

for scale in 2 1.5; do
    export QT_SCALE_FACTOR=$scale
    # Device pixels to a side of a picture pixel: the whole part of the scale.
    case $scale in
        2) factor=2 ;;
        1.5) factor=1 ;;
    esac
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

    # The digit's control on the device, and the picture centred in it.
    x0=$(device_of "$PAGE_X" "$scale") y0=$(device_of "$PAGE_Y" "$scale")
    x1=$(device_of $((PAGE_X + DIGIT_W)) "$scale") y1=$(device_of $((PAGE_Y + DIGIT_H)) "$scale")
    ox=$((x0 + (x1 - x0 - DIGIT_W * factor) / 2)) oy=$((y0 + (y1 - y0 - DIGIT_H * factor) / 2))

    png=$(snapshot "scale-$scale")
    page=$(xs_pixel "$png" "$x1" $(((y0 + y1) / 2))) # just right of the control
    read -r shown wrong first < <(
        awk -v ox=$((ox - x0)) -v oy=$((oy - y0)) -v f="$factor" -v w="$DIGIT_W" -v h="$DIGIT_H" \
            -v page="$page" -v x0="$x0" -v y0="$y0" '
            NR == FNR { designed[$1 "," $2] = $3; next }
            {
                x = $1 - ox; y = $2 - oy
                inside = x >= 0 && y >= 0 && x < w * f && y < h * f
                want = inside ? designed[int(x / f) "," int(y / f)] : page
                shown++
                if ($3 != want && !wrong++) first = ($1 + x0) "," ($2 + y0) ":" $3 "/" want
            }
            END { print shown + 0, wrong + 0, first }' \
            "$designed" <(xs_pixels "$png" "$((x1 - x0))x$((y1 - y0))+$x0+$y0"))
    name="scale $scale: the digit's $((x1 - x0))x$((y1 - y0)) device pixels show the designed picture in ${factor}x$factor squares from $ox,$oy, the page (#$page) around it"
    if ((shown == (x1 - x0) * (y1 - y0) && wrong == 0)); then
        pass "$name"
    else
        fail "$name" "$wrong of $shown device pixels differ, the first at ${first:-none} (shown/expected)"
    fi

    # The cathode field, at 321+32, 104+10 of the page.
    CATHODE_X=$((WIN_X + $(device_of $((PAGE_X + 353)) "$scale")))
    CATHODE_Y=$((WIN_Y + $(device_of $((PAGE_Y + 114)) "$scale")))

    # Each device pixel of an outline pixel of a, and what a click on it
    # does: the near outline (left, top) is no part of a, the far one (right,
    # bottom) is.
    want=00000000
    for outline in "left 26 20 0" "right 80 20 1" "top 50 12 0" "bottom 50 28 1"; do
        read -r side px py toggles <<<"$outline"
        for ((dy = 0; dy < factor; dy++)); do
            for ((dx = 0; dx < factor; dx++)); do
                x=$((ox + px * factor + dx)) y=$((oy + py * factor + dy))
                if ((toggles)); then
                    [[ $want == 00000000 ]] && want=00000001 || want=00000000
                    does="toggles a: $want"
                else
                    does="leaves a as it is: $want"
                fi
                expect_click "$x" "$y" "$want" \
                    "scale $scale: a click on device pixel $x,$y of a's $side outline (picture pixel $px,$py) $does"
            done
        done
    done

    # The margin, where it is: the middle of each side's, on the line through
    # a segment (f, a, c, d) that a picture not centred would show there.
    margins=()
    ((ox > x0)) && margins+=("left $(((x0 + ox) / 2)) $((oy + 60 * factor))"
        "right $(((ox + DIGIT_W * factor + x1) / 2)) $((oy + 140 * factor))")
    ((oy > y0)) && margins+=("top $((ox + 50 * factor)) $(((y0 + oy) / 2))"
        "bottom $((ox + 50 * factor)) $(((oy + DIGIT_H * factor + y1) / 2))")
    if [[ $scale == 1.5 ]] && ((${#margins[@]} != 4)); then
        fail "scale 1.5: the digit has a margin on every side" "picture at $ox,$oy in $x0,$y0 to $x1,$y1"
    fi
    for margin in "${margins[@]}"; do
        read -r side x y <<<"$margin"
        expect_click "$x" "$y" "$want" "scale $scale: a click in the $side margin (device pixel $x,$y) does nothing: $want"
    done
    xs_end "$XS_APP_PID"
done

finish
