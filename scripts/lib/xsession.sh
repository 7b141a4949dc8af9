# shellcheck shell=bash
# Shared helpers for the scripts that drive Znakomer's window on a private,
# bare X server (Xvfb, no window manager). Source it, then call xs_start.
#
# Everything started here is remembered by process id and stopped by
# xs_stop, which xs_start installs as the EXIT trap: the caller may keep its
# own trap by calling xs_stop from it.

# The window title.
XS_TITLE="Знакомер"

# How long any wait may last, in tenths of a second. Generous: a poll returns
# as soon as its condition holds, so a slow machine costs time, not failures.
XS_TIMEOUT_TENTHS=${XS_TIMEOUT_TENTHS:-100}

# Bounds a run in which checks fail: once the waits that came to nothing
# have taken this many seconds in all, each wait makes a single attempt.
# A wait that succeeds costs nothing of it, however late, so a busy machine
# is never cut short. Empty: no bound.
XS_IN_VAIN_LIMIT=""
# Microseconds spent so far in waits that came to nothing. Only the
# outermost wait counts: one inside a polled command is part of an attempt.
XS_IN_VAIN_US=0
XS_POLL_DEPTH=0

XS_TMP=""
XS_XVFB_PID=""
XS_APP_PID=""
XS_CLIP_PIDS=()
XS_KEYMAP_SAVED=""
XS_WIN=""
declare -gA XS_BOUND=()

# Ends the run when it cannot go on. A script that must still report in its
# own format defines xs_on_die, which gets the message first.
xs_die() {
    echo "error: $*" >&2
    if declare -F xs_on_die >/dev/null; then xs_on_die "$*"; fi
    exit 2
}

xs_now_us() { printf -v "$1" '%s' "${EPOCHREALTIME//[!0-9]/}"; }

# Whether waiting in vain has used up XS_IN_VAIN_LIMIT.
xs_out_of_time() { [[ -n $XS_IN_VAIN_LIMIT ]] && ((XS_IN_VAIN_US >= XS_IN_VAIN_LIMIT * 1000000)); }

# Repeats a command every tenth of a second until it succeeds; fails after
# XS_TIMEOUT_TENTHS attempts, or the number given with -n, or once the
# whole seconds given with -s have passed, as someone waiting for a thing to
# happen gives up at a time, however busy the machine. Once xs_out_of_time
# each poll makes one attempt only, so a run in which everything fails
# still ends in bounded time.
xs_poll() {
    local tries=$XS_TIMEOUT_TENTHS start end="" now i
    xs_now_us start
    case $1 in
        -n) tries=$2 && shift 2 ;;
        -s) tries=-1 end=$((start + $2 * 1000000)) && shift 2 ;;
    esac
    XS_POLL_DEPTH=$((XS_POLL_DEPTH + 1))
    for ((i = 0; tries < 0 || i < tries; i++)); do
        if "$@"; then
            XS_POLL_DEPTH=$((XS_POLL_DEPTH - 1))
            return 0
        fi
        xs_out_of_time && break
        xs_now_us now
        [[ -n $end ]] && ((now >= end)) && break
        sleep 0.1
    done
    XS_POLL_DEPTH=$((XS_POLL_DEPTH - 1))
    if ((XS_POLL_DEPTH == 0)); then
        xs_now_us now
        XS_IN_VAIN_US=$((XS_IN_VAIN_US + now - start))
    fi
    return 1
}

xs_need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || xs_die "$tool is missing (scripts/deps.sh user-test installs it)"
    done
}

# Starts Xvfb for the driving scripts, with the environment that makes the
# program talk to it in unscaled pixels.
xs_start() {
    xs_need Xvfb xdotool xclip xmodmap xwininfo import convert
    xs_start_display "$@"
    xs_poll xdpyinfo_ok || xs_die "X server on $DISPLAY does not answer"

    # The program must talk to this server, whatever the caller's session uses.
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # Picture and click coordinates are in unscaled pixels.
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
    # xdotool reads its text argument by the locale; C would lose Cyrillic.
    export LC_ALL=C.UTF-8
}

# Starts Xvfb on the first free display (the server picks it and tells us
# through -displayfd once it accepts connections, so two runs never race for a
# number) and exports DISPLAY. Needs nothing but Xvfb. Takes the screen's size
# and depth (1024x768x24), then any more options for Xvfb.
# With XS_DISPLAY_FROM set, the display is one picked at random among the
# hundred numbers from there up instead, away from the low numbers where
# other people's servers on a shared machine start theirs by a fixed number;
# a number taken in the meantime makes the server exit, and another is tried.
xs_start_display() {
    xs_need Xvfb
    XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/znakomer-x.XXXXXX")
    trap xs_stop EXIT
    trap 'exit 130' INT TERM HUP

    local size=${1:-1024x768x24} number
    shift || true
    for _ in 1 2 3 4 5; do
        number=""
        if [[ -n ${XS_DISPLAY_FROM:-} ]]; then
            number=$((XS_DISPLAY_FROM + RANDOM % 100))
            [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] && continue
        fi
        : >"$XS_TMP/display"
        Xvfb ${number:+":$number"} -displayfd 3 -nolisten tcp -noreset -screen 0 "$size" "$@" \
            3>"$XS_TMP/display" >"$XS_TMP/xvfb.log" 2>&1 &
        XS_XVFB_PID=$!
        xs_poll xs_xvfb_settled || true
        xs_xvfb_listening && break
        XS_XVFB_PID=""
        [[ -n $number ]] || break # the server itself picked the number, and failed
    done
    xs_xvfb_listening || { cat "$XS_TMP/xvfb.log" >&2; xs_die "Xvfb did not start"; }
    DISPLAY=":$(head -n1 "$XS_TMP/display")"
    export DISPLAY
}

xs_xvfb_listening() { grep -qs '^[0-9]' "$XS_TMP/display"; }
xs_xvfb_settled() { xs_xvfb_listening || xs_gone "$XS_XVFB_PID"; }

xdpyinfo_ok() { xwininfo -root >/dev/null 2>&1; }

# A folder of XDG_RUNTIME_DIR's for the programs started, which Qt wants;
# it goes with the rest at xs_stop.
xs_runtime_dir() {
    export XDG_RUNTIME_DIR="$XS_TMP/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Stops everything started here. Also from the EXIT trap of a script run
# with set -e, where a command that fails would end the trap half-way and
# give the script status 1: every step here may fail.
xs_stop() {
    local pid
    if [[ -n $XS_APP_PID ]] && kill -0 "$XS_APP_PID" 2>/dev/null; then
        xs_end "$XS_APP_PID"
    fi
    for pid in "${XS_CLIP_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if [[ -n $XS_KEYMAP_SAVED && -s $XS_KEYMAP_SAVED ]]; then
        xmodmap "$XS_KEYMAP_SAVED" 2>/dev/null || true
    fi
    if [[ -n $XS_XVFB_PID ]]; then
        xs_end "$XS_XVFB_PID"
    fi
    wait 2>/dev/null || true
    [[ -z $XS_TMP ]] || rm -rf "$XS_TMP"
    XS_APP_PID="" XS_XVFB_PID="" XS_TMP="" XS_CLIP_PIDS=()
}

xs_gone() { ! kill -0 "$1" 2>/dev/null; }

# Ends a process of ours: asks it to, and kills it when it is still there
# after the tenths of a second given (30).
xs_end() {
    kill "$1" 2>/dev/null || true
    xs_poll -n "${2:-30}" xs_gone "$1" || kill -9 "$1" 2>/dev/null || true
}

# The program's top-level window: xdotool also finds a 1x1 helper window with
# the same title, which is never mapped.
xs_find_window() {
    XS_WIN=$(xdotool search --onlyvisible --name "^${XS_TITLE}\$" 2>/dev/null | head -n1)
    [[ -n $XS_WIN ]]
}

# Starts the program (a command with its arguments: the executable, or one
# that starts it in its own place, such as Wine) and waits until its window is
# on the screen. The command must end up as the program's process, so that
# XS_APP_PID is the program's (wine does, by exec).
xs_launch() {
    [[ -x $1 ]] || xs_die "no executable at $1 (build it with: cmake --build build --target znakomer)"
    "$@" >"$XS_TMP/app.log" 2>&1 &
    XS_APP_PID=$!
    if ! xs_poll xs_find_window; then
        cat "$XS_TMP/app.log" >&2
        xs_die "the window \"$XS_TITLE\" did not appear"
    fi
}

# Sets OUT_X OUT_Y (screen place) and OUT_W OUT_H (size) of the window's X
# window.
xs_outer_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$XS_WIN" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    OUT_X=$X OUT_Y=$Y OUT_W=$WIDTH OUT_H=$HEIGHT
}

# Where the client area lies in the X window: XS_FRAME pixels in from the
# left, right and bottom, XS_CLIENT_TOP pixels down. Without a window manager
# a Qt window has no frame, its client window is the whole X window; a
# program that draws its frame itself (Wine does) gets them measured.
XS_FRAME=0 XS_CLIENT_TOP=0

# Sets WIN_X WIN_Y (screen place) and WIN_W WIN_H (size) of the window's
# client area.
xs_geometry() {
    xs_outer_geometry
    WIN_X=$((OUT_X + XS_FRAME)) WIN_Y=$((OUT_Y + XS_CLIENT_TOP))
    WIN_W=$((OUT_W - 2 * XS_FRAME)) WIN_H=$((OUT_H - XS_CLIENT_TOP - XS_FRAME))
}

# Saves a part of the screen (WxH+X+Y) as a PNG.
xs_snap_area() { import -silent -window root -crop "$2" +repage "$1"; }

# Saves the window's client area as a PNG.
xs_snap() {
    xs_geometry
    xs_snap_area "$1" "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}"
}

# Prints one line per pixel of a PNG, "x y RRGGBB"; with a crop geometry
# (WxH+X+Y) only of that part, counted from its corner.
xs_pixels() {
    local crop=()
    [[ -n ${2:-} ]] && crop=(-crop "$2" +repage)
    convert "$1" "${crop[@]}" -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 { for (i = 3; i <= NF; i++) if ($i ~ /^#/) { print $1, $2, substr($i, 2, 6); break } }'
}

# Prints the colour of one pixel of a PNG as RRGGBB.
xs_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# The unbroken runs of black pixels in a PNG whose length lies between the
# two numbers given: along the rows, each as "y first-x last-x", row by row
# from the top and left to right; with "down" given too, along the columns,
# each as "x first-y last-y", column by column from the left and top down.
xs_black_runs() {
    xs_pixels "$1" | awk -v min="$2" -v max="$3" -v down="${4:-}" '
        { black[$1 "," $2] = ($3 == "000000"); if ($1 >= w) w = $1 + 1; if ($2 >= h) h = $2 + 1 }
        function end_run(line, at) { if (run >= min && run <= max) print line, at - run, at - 1; run = 0 }
        END {
            if (down) {
                for (x = 0; x < w; x++) for (y = 0; y <= h; y++) if (y < h && black[x "," y]) run++; else end_run(x, y)
            } else {
                for (y = 0; y < h; y++) for (x = 0; x <= w; x++) if (x < w && black[x "," y]) run++; else end_run(y, x)
            }
        }'
}

# Finds the seven-segment digit in a snapshot of the first page by its
# outlines: the bars a, g and d have black top edges 55 pixels long, stacked
# 80 pixels apart, and a's top edge lies 26,12 from the picture's corner.
# Prints the picture's top-left corner in window pixels, "x y", or fails.
xs_locate_digit() {
    xs_black_runs "$1" 55 55 | awk '
        { x[NR] = $2; y[NR] = $1; edge[$2 "," $1] = 1 }
        END {
            for (i = 1; i <= NR; i++)
                if (edge[x[i] "," y[i] + 80] && edge[x[i] "," y[i] + 160]) { print x[i] - 26, y[i] - 12; exit 0 }
            exit 1
        }'
}

# Finds the glyph picture in a snapshot of the second page by its grid: seven
# black columns 19 pixels apart, 126 pixels high. Prints its top-left corner,
# the topmost and of those the leftmost.
xs_locate_glyphs() {
    xs_black_runs "$1" 126 126 down | awk '
        { x[NR] = $1; y[NR] = $2; column[$1 "," $2] = 1 }
        END {
            for (i = 1; i <= NR; i++) {
                ok = 1
                for (k = 1; k <= 6 && ok; k++) ok = column[x[i] + 19 * k "," y[i]]
                if (ok && (!found || y[i] < top || (y[i] == top && x[i] < left))) { found = 1; left = x[i]; top = y[i] }
            }
            if (!found) exit 1
            print left, top
        }'
}

# Finds the tabs in a snapshot by their faces: along a row just inside the
# tab bar each tab is one long stretch of a single colour, and the borders
# between tabs break it; a stretch that runs on to the row's end is the bar
# beyond the last tab. Prints the centre x of each tab on one line.
xs_locate_tabs() {
    local row=$2
    convert "$1" -crop "x1+0+$row" +repage -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 { for (i = 3; i <= NF; i++) if ($i ~ /^#/) { print $1, $i; break } }' |
        awk '
            $2 != colour { if (n >= 30) out = out " " int(start + n / 2); colour = $2; start = $1; n = 0 }
            { n++ }
            END { sub(/^ /, "", out); print out }'
}

# --- input -----------------------------------------------------------------

# XTEST delivers the move before the click, so no --sync (which waits
# forever when the pointer is already there).
xs_click_screen() { xdotool mousemove "$1" "$2" click 1; }

xs_key() { xdotool key --clearmodifiers "$@"; }

# Gives every non-ASCII letter of the text a keycode of its own, the lower and
# upper case on one key, so xdotool types it without remapping keys on the fly
# (the program may read a key after such a remap has been undone). Uses only
# keycodes that carry nothing; the first call saves the map for xs_stop.
xs_bind_chars() {
    local text=$1
    if [[ -z $XS_KEYMAP_SAVED ]]; then
        XS_KEYMAP_SAVED="$XS_TMP/keymap.saved"
        xmodmap -pke >"$XS_KEYMAP_SAVED"
    fi
    local free
    read -r -a free <<<"$(xmodmap -pke | awk 'NF == 3 && $2 > 8 { printf "%s ", $2 }')"
    local -A seen=()
    local lines="" ch lower upper n=0
    while IFS= read -r -n1 ch; do
        [[ -z $ch || $ch == [[:ascii:]] ]] && continue
        lower=${ch,,} upper=${ch^^}
        [[ -n ${seen[$lower]:-} ]] && continue
        [[ -n ${XS_BOUND[$lower]:-} ]] && continue
        ((n < ${#free[@]})) || xs_die "no spare keycode left for \"$ch\""
        lines+="keycode ${free[n]} = $(printf 'U%04X' "'$lower") $(printf 'U%04X' "'$upper")"$'\n'
        seen[$lower]=1 XS_BOUND[$lower]=1
        n=$((n + 1))
    done <<<"$text"
    [[ -n $lines ]] && printf '%s' "$lines" | xmodmap -
    return 0
}

# Set by xs_use_layouts: the keyboard has the letters typed, nothing to bind.
XS_TYPE_BY_LAYOUT=""

# Gives the keyboard the layouts named (e.g. us,ru), so that xdotool reaches
# their letters by switching between them and xs_type binds no keys. For
# programs that take the keyboard map as they find it when they start, such
# as Wine's, which misses keys bound later: call it before starting one.
xs_use_layouts() {
    xs_need setxkbmap
    setxkbmap -layout "$1" || xs_die "setxkbmap cannot set the layouts $1"
    XS_TYPE_BY_LAYOUT=1
}

# Types text into the focused control; binds its letters first unless the
# keyboard's layouts have them. 30 ms a key: Wine reads every key only at
# 25 ms a key or slower.
xs_type() {
    [[ -n $XS_TYPE_BY_LAYOUT ]] || xs_bind_chars "$1"
    xdotool type --clearmodifiers --delay 30 -- "$1"
}

# --- clipboard ---------------------------------------------------------------

# The text of an X selection: clipboard, which ctrl+c and ctrl+v use, or
# primary, which a middle-click pastes.
xs_selection_get() { xclip -o -selection "$1" 2>/dev/null; }
xs_selection_is() { [[ "$(xs_selection_get "$1")" == "$2" ]]; }

# Puts text on an X selection for the program to paste. xclip serves it from
# the foreground (-quiet) so its id is ours to stop; it ends by itself when
# the program takes the selection over.
xs_selection_set() {
    printf '%s' "$2" | xclip -quiet -selection "$1" -i >/dev/null 2>&1 &
    XS_CLIP_PIDS+=($!)
    xs_poll xs_selection_is "$1" "$2"
}

xs_clip_get() { xs_selection_get clipboard; }
xs_clip_is() { xs_selection_is clipboard "$1"; }
xs_clip_set() { xs_selection_set clipboard "$1"; }
xs_primary_set() { xs_selection_set primary "$1"; }
