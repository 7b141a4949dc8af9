#!/usr/bin/env bash
# Measures znakomer.exe under Wine against a bare Win32 window of the same
# size that paints the same digit (bench/win32/BareWindow.cpp) and against
# the same window with the same components written directly against Win32
# (bench/win32/PlainWindow.cpp), all built with the same toolchain and flags
# and run side by side in one run, on an X server and in a Wine prefix of
# this script's own:
# - the stripped size of znakomer.exe against 400 KB (400,000 bytes); the
#   script fails when it is larger;
# - the time from start to the first drawn digit: the three programs started
#   in turn, ROUNDS times each, under a Wine server and desktop that are
#   already up (as Windows' are), measured from outside by watching the screen
#   for the digit's top bar (bench/StartupProbe.cpp); medians and their
#   ratios;
# - idle CPU over 10 s: znakomer on each of its four pages (turned with
#   Ctrl+Tab, each checked by its picture) against the bare window running a
#   100 ms timer that does nothing, measured before and after znakomer's
#   pages; the pointer rests off both windows. What is counted, from the
#   nanosecond run times of /proc/PID/task/*/schedstat: the program's own
#   threads, the Wine server (which does the program's timer, message and
#   window bookkeeping, and nothing else while only the one program runs;
#   its own background is measured first, with no program, and shown) and
#   the X server (every drawing); Wine's helper processes (services,
#   winedevice, explorer) are left out;
# - where znakomer's start goes against the plain program's: the Wine server
#   requests of one start of each, by phase and by kind, counted in the trace
#   of a Wine server of its own started with -d1 (scripts/lib/wine-requests.awk).
# The goals are ratios of at most 1.2 (the start against the plain program,
# the idle CPU against the bare window); a missed one is reported, and only
# the size fails the run. Not part of CI: it takes about four minutes.
# With ZNAKOMER_BENCH_BEFORE naming another build of znakomer.exe (one kept
# from before a change), that build is started in turn with the others and
# its requests counted too, for a comparison under the same load.
# Usage: [ZNAKOMER_BENCH_BEFORE=old/znakomer.exe] scripts/bench-windows.sh [rounds=7]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rounds=${1:-7}
before=${ZNAKOMER_BENCH_BEFORE:+$(realpath "$ZNAKOMER_BENCH_BEFORE")}
idle_seconds=10
size_limit=400000
goal=1.2
"$root/scripts/deps.sh" windows-bench
# The X server, and xs_locate_glyphs, which tells the LCD page by its glyph
# picture.
# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
# shellcheck source=lib/stats.sh
source "$root/scripts/lib/stats.sh"
xs_on_die() {
    rm -rf "$tmp"
    exit 1
}

# The Windows programs with the windows preset, as scripts/build-windows.sh
# builds them; the screen probe for this machine with the bench preset.
werror=OFF
[[ ${CI:-} == true ]] && werror=ON
cd "$root"
cmake --preset windows -DZNAKOMER_WERROR=$werror >/dev/null
cmake --build --preset windows -j "$(nproc)" --target znakomer znakomer_bare_window znakomer_plain_window \
    znakomer_desktop_holder
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target znakomer_startup_probe

build="$root/build-windows"
znakomer="$build/znakomer.exe"
bare="$build/znakomer_bare_window.exe"
plain="$build/znakomer_plain_window.exe"
holder="$build/znakomer_desktop_holder.exe"
probe="$root/build-bench/bench/znakomer_startup_probe"
shots="$build/bench-windows"
mkdir -p "$shots"
tmp=$(mktemp -d)
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) on $(nproc) cores"

# --- size --------------------------------------------------------------------
x86_64-w64-mingw32-strip -o "$tmp/znakomer.exe" "$znakomer"
size=$(stat -c %s "$tmp/znakomer.exe")
size_ok=true
((size <= size_limit)) || size_ok=false

# --- an X server and a Wine prefix of our own ---------------------------------
programs=()
WINE_PREFIX="$build/wine-prefix-bench"
cleanup() {
    local pid
    for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
    wine_stop
    xs_stop
    rm -rf "$tmp"
}
# Away from the low display numbers, which other people's X servers on a
# shared machine take first.
XS_DISPLAY_FROM=173
xs_start_display 1024x768x24 -wr
trap cleanup EXIT
xvfb=$XS_XVFB_PID
echo "X server $DISPLAY (pid $xvfb), Wine prefix $WINE_PREFIX"
# The probe is a Qt program on the same server.
export QT_QPA_PLATFORM=xcb
xs_runtime_dir
unset WAYLAND_DISPLAY

# As scripts/test-windows.sh starts Wine, with a desktop kept up by a
# program of its own.
wine_start
"$WINE_ENV" "$WINE_PREFIX" wine "$holder" >/dev/null 2>&1 &
programs+=($!)

# The server of this prefix: the one process of its name with our prefix.
wineserver_pid=""
for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/exe" 2>/dev/null) == */wineserver* ]] || continue
    tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINE_PREFIX" || continue
    wineserver_pid=${proc#/proc/}
done
[[ -n $wineserver_pid ]] || { echo "the Wine server of $WINE_PREFIX was not found" >&2; exit 1; }

stop() {
    xs_end "$1" 50
    # Let the server finish with the windows of the program that went.
    sleep 0.5
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }'; }
meets() { awk -v r="$1" -v g="$goal" 'BEGIN { exit !(r != "inf" && r <= g) }' && echo "met" || echo "MISSED"; }

# Both windows open at 275,166; Wine draws a caption above the client area.
region=(275 166 460 280)
region_area="${region[2]}x${region[3]}+${region[0]}+${region[1]}"
pointer_away=(1010 750)
xdotool mousemove "${pointer_away[@]}"

# Where each program draws its digit: found once on the screen, then watched.
locate() { # exe -> "x y" of the digit's top bar
    local pid at="" i
    "$WINE_ENV" "$WINE_PREFIX" wine "$1" >/dev/null 2>&1 &
    pid=$!
    programs+=("$pid")
    for ((i = 0; i < 100; i++)); do
        at=$("$probe" locate "${region[@]}" 2>/dev/null) && break
        sleep 0.2
    done
    stop "$pid"
    [[ -n $at ]] || { echo "no digit of $1 on the screen" >&2; exit 1; }
    echo "$at"
}
read -r z_x z_y < <(locate "$znakomer")
read -r b_x b_y < <(locate "$bare")
read -r p_x p_y < <(locate "$plain")
[[ -z $before ]] || read -r o_x o_y < <(locate "$before")
echo "digits' top bars at $z_x,$z_y (znakomer), $b_x,$b_y (bare window) and $p_x,$p_y (plain program)"

# Starts a program, watched for its digit at x y: sets ms, the time until it
# is drawn, and pid, the program's, ours to stop. Ends the run when no digit
# comes.
launch() { # name x y exe [args]
    local name=$1 x=$2 y=$3
    shift 3
    read -r ms pid < <("$probe" wait digit "$x" "$y" -- "$WINE_ENV" "$WINE_PREFIX" wine "$@" 2>/dev/null)
    programs+=("$pid")
    [[ $ms != timeout ]] || { echo "$name drew no digit" >&2; exit 1; }
}

# --- start-up ------------------------------------------------------------------
z_start=() b_start=() p_start=() o_start=()
for ((round = 1; round <= rounds; round++)); do
    # In turn, so that a change in the machine's load hits all alike.
    launch znakomer "$z_x" "$z_y" "$znakomer"
    z_start+=("$ms")
    stop "$pid"
    if [[ -n $before ]]; then
        launch "the build before" "$o_x" "$o_y" "$before"
        o_start+=("$ms")
        stop "$pid"
        echo "round $round: the build before ${o_start[-1]} ms"
    fi
    launch "the plain program" "$p_x" "$p_y" "$plain"
    p_start+=("$ms")
    stop "$pid"
    launch "the bare window" "$b_x" "$b_y" "$bare"
    b_start+=("$ms")
    stop "$pid"
    echo "round $round: znakomer ${z_start[-1]} ms, plain program ${p_start[-1]} ms, bare window ${b_start[-1]} ms"
done

# --- idle CPU --------------------------------------------------------------------
# "pid tid nanoseconds" for every thread of the given processes.
run_times() {
    local pid task run
    for pid; do
        for task in /proc/"$pid"/task/*; do
            read -r run _ <"$task/schedstat" 2>/dev/null && echo "$pid ${task##*/} $run"
        done
    done
}
# Percent of one core used over idle_seconds by the program (if any), the
# Wine server and the X server: "program server xserver". A thread that ends
# within the interval loses its share; a new one counts whole.
idle_cpu() {
    local pids=("$wineserver_pid" "$xvfb")
    [[ -n ${1:-} ]] && pids=("$1" "${pids[@]}")
    run_times "${pids[@]}" >"$tmp/before"
    sleep "$idle_seconds"
    run_times "${pids[@]}" >"$tmp/after"
    awk -v program="${1:-none}" -v server="$wineserver_pid" -v x="$xvfb" -v s="$idle_seconds" '
        FNR == NR { before[$1 " " $2] = $3; next }
        { used[$1] += $3 - before[$1 " " $2] }
        END { printf "%.3f %.3f %.3f\n", used[program] / s / 1e7, used[server] / s / 1e7, used[x] / s / 1e7 }
    ' "$tmp/before" "$tmp/after"
}
settle() {
    xdotool mousemove "${pointer_away[@]}"
    sleep 2
}

settle
read -r _ background _ < <(idle_cpu)

bare_idle() {
    local ms pid
    launch "the bare window" "$b_x" "$b_y" "$bare" --timer
    settle
    idle_cpu "$pid"
    stop "$pid"
}
read -r -a bare_first < <(bare_idle)

# znakomer's pages: the first as it starts, the others turned to with
# Ctrl+Tab, with the pointer on the digit's corner (keys go to the window
# under the pointer; the picture has no hover effects) and off again.
shows_digit() { "$probe" locate "${region[@]}" >/dev/null 2>&1; }
shows_glyphs() {
    xs_snap_area "$tmp/page.png" "$region_area"
    xs_locate_glyphs "$tmp/page.png" >/dev/null
}
# The glyph page differs from the help page in many pixels (its pictures,
# buttons and fields), where both show neither the digit nor the glyphs.
unlike_help() {
    local differing
    differing=$(compare -metric AE "$shots/page2.png" "$shots/page3.png" null: 2>&1 || true)
    [[ $differing =~ ^[0-9]+$ ]] && ((differing > 2000))
}
launch znakomer "$z_x" "$z_y" "$znakomer"
z_idle=()
for page in 0 1 2 3; do
    if ((page > 0)); then
        xdotool mousemove "$z_x" "$z_y"
        sleep 0.3
        xs_key ctrl+Tab
        sleep 1
    fi
    settle
    xs_snap_area "$shots/page$page.png" "$region_area"
    case $page in
        0) shows_digit ;;
        1) ! shows_digit && shows_glyphs ;;
        2) ! shows_digit && ! shows_glyphs ;;
        3) ! shows_digit && ! shows_glyphs && unlike_help ;;
    esac || { echo "znakomer does not show page $page (see $shots/page$page.png)" >&2; exit 1; }
    z_idle+=("$(idle_cpu "$pid")")
done
stop "$pid"
read -r -a bare_second < <(bare_idle)

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# --- Wine server requests of one start each ------------------------------------
# A server of our own that traces every request, with the desktop kept up as
# before; each program starts alone, and its part of the trace is the lines
# written from its start until a second after its digit is drawn.
wine_stop
wine_in_prefix wineserver -p -d1 -f 2>"$tmp/server.log" &
sleep 1
"$WINE_ENV" "$WINE_PREFIX" wine "$holder" >/dev/null 2>&1 &
programs+=($!)
sleep 3
requests() { # name x y exe main-window-class -> $tmp/requests.name
    local from
    from=$(wc -l <"$tmp/server.log")
    launch "$1" "$2" "$3" "$4"
    sleep 1
    stop "$pid"
    tail -n +"$((from + 1))" "$tmp/server.log" | awk -v main_class="$5" -f "$root/scripts/lib/wine-requests.awk" >"$tmp/requests.$1"
}
# The first window on the new server's desktop also sets the desktop up:
# a start of the bare window takes that, uncounted.
requests warm-up "$b_x" "$b_y" "$bare" BareWindow
requests znakomer "$z_x" "$z_y" "$znakomer" Znakomer.Form
[[ -z $before ]] || requests before "$o_x" "$o_y" "$before" Znakomer.Form
requests plain "$p_x" "$p_y" "$plain" PlainWindow
requests bare "$b_x" "$b_y" "$bare" BareWindow

# --- report ----------------------------------------------------------------------
zs=$(printf '%s\n' "${z_start[@]}" | median)
bs=$(printf '%s\n' "${b_start[@]}" | median)
ps=$(printf '%s\n' "${p_start[@]}" | median)
bare_ratio=$(ratio "$zs" "$bs")
start_ratio=$(ratio "$zs" "$ps")
echo
echo "== znakomer.exe under Wine against a bare Win32 window ($(date -u +%F), load after: $load_after)"
awk -v s="$size" -v l="$size_limit" 'BEGIN {
    printf "stripped size:          %d bytes (%.0f KB, %.0f KiB), goal at most %d KB: ", s, s / 1000, s / 1024, l / 1000 }'
$size_ok && echo "met" || echo "MISSED"
printf 'start to first digit:   znakomer %s ms, plain program %s ms, bare window %s ms, medians of %d in turn\n' \
    "$zs" "$ps" "$bs" "$rounds"
printf '  znakomer against the plain program: %s (goal <= %s: %s; later <= 1.0), against the bare window: %s (plain against bare: %s)\n' \
    "$start_ratio" "$goal" "$(meets "$start_ratio")" "$bare_ratio" "$(ratio "$ps" "$bs")"
if [[ -n $before ]]; then
    os=$(printf '%s\n' "${o_start[@]}" | median)
    printf '  the build before: %s ms, against the plain program: %s\n' "$os" "$(ratio "$os" "$ps")"
fi
echo "Wine server requests of one start, to the first digit (load, create, paint = total; other processes meanwhile):"
names=(znakomer plain bare)
[[ -z $before ]] || names=(znakomer before plain bare)
for name in "${names[@]}"; do
    awk -v name="$name" '$1 == "phase" { n[$2] = $3 } $1 == "others" { o = $2 }
        END { printf "  %-9s %5d + %5d + %5d = %5d; others %d\n", name, n["load"], n["create"], n["paint"], n["load"] + n["create"] + n["paint"], o }' \
        "$tmp/requests.$name"
done
echo "  the kinds that make most of the difference, znakomer against plain:"
awk '$1 != "request" { next } FNR == NR { z[$2] = $3; next } { p[$2] = $3 }
    END { for (k in z) d[k] = z[k] - p[k]; for (k in p) if (!(k in z)) d[k] = -p[k]
          for (k in d) printf "%d %s %d %d\n", d[k], k, z[k], p[k] }' "$tmp/requests.znakomer" "$tmp/requests.plain" |
    sort -rn | head -10 | awk '{ printf "    %-32s %5d against %5d (%+d)\n", $2, $3, $4, $1 }'
echo "idle CPU over ${idle_seconds} s, percent of one core (program + Wine server + X server = total):"
bare_mean() { awk -v a="${bare_first[$1]}" -v b="${bare_second[$1]}" 'BEGIN { printf "%.3f", (a + b) / 2 }'; }
bare_program=$(bare_mean 0) bare_server=$(bare_mean 1) bare_x=$(bare_mean 2)
bare_total=$(awk -v a="$bare_program" -v b="$bare_server" -v c="$bare_x" 'BEGIN { printf "%.3f", a + b + c }')
echo "  Wine server with no program running: $background"
echo "  bare window, 100 ms timer: ${bare_first[*]} before, ${bare_second[*]} after; mean $bare_program + $bare_server + $bare_x = $bare_total"
for page in 0 1 2 3; do
    read -r program server x <<<"${z_idle[$page]}"
    total=$(awk -v a="$program" -v b="$server" -v c="$x" 'BEGIN { printf "%.3f", a + b + c }')
    program_ratio=$(ratio "$program" "$bare_program")
    total_ratio=$(ratio "$total" "$bare_total")
    printf '  page %d: %s + %s + %s = %s; ratio program %s (%s), total %s (%s)\n' "$page" "$program" "$server" "$x" \
        "$total" "$program_ratio" "$(meets "$program_ratio")" "$total_ratio" "$(meets "$total_ratio")"
done
page_total() { read -r program server x <<<"${z_idle[$1]}"; awk -v a="$program" -v b="$server" -v c="$x" 'BEGIN { printf "%.3f", a + b + c }'; }
glyph_ratio=$(ratio "$(page_total 3)" "$(page_total 0)")
echo "  glyph page against the seven-segment page, total: ratio $glyph_ratio ($(meets "$glyph_ratio"))"
echo "pages as measured: $shots/page{0,1,2,3}.png"
$size_ok || { echo "znakomer.exe is larger than $size_limit bytes stripped" >&2; exit 1; }
