#!/usr/bin/env bash
# Starts the real program on a private Xvfb display, side by side with a bare
# Qt window of the same size with the same tabs and a 100 ms timer, started
# the same way, and reports for both: time from start to the first drawing
# (the digit's black outline for znakomer, the painted window for the bare
# one), resident memory 2 s after start; for znakomer then the first showing
# of each other page (from the click on its tab, or Ctrl+Tab for the last,
# whose tab lies beyond the tab bar's arrows, until the page is drawn whole,
# pixel for pixel as it shows later), and CPU used over 10 idle seconds on
# each page in turn, and with the display window open over the last (by F2).
# With ZNAKOMER_BENCH_BEFORE naming another build of
# znakomer (one kept from before a change), that build is started in turn
# with the others and measured the same way, for a comparison under the same
# load. Each start's CPU time to its first drawing is reported beside its time.
# Not part of CI: it takes about four minutes.
# Usage: [ZNAKOMER_BENCH_BEFORE=old/znakomer] scripts/startup-bench.sh [runs=11]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-11}
before=${ZNAKOMER_BENCH_BEFORE:+$(realpath "$ZNAKOMER_BENCH_BEFORE")}
idle_seconds=10
"$root/scripts/deps.sh" startup-bench

build="$root/build-bench"
cd "$root"
# shellcheck source-path=SCRIPTDIR source=lib/startup-build.sh
source "$root/scripts/lib/startup-build.sh"
startup_build

znakomer="$build/app/znakomer"
bare="$build/bench/znakomer_bare_window"
probe="$build/bench/znakomer_startup_probe"
shots="$build/startup-bench"
mkdir -p "$shots"

# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# shellcheck source=lib/stats.sh
source "$root/scripts/lib/stats.sh"
xs_on_die() { exit 1; }

# A display of our own, away from the low numbers; -wr: a white root window,
# so "painted" is any pixel that is not white.
XS_DISPLAY_FROM=90
xs_start_display 1024x768x24 -wr
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xs_runtime_dir
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  xs_stop
}
trap cleanup EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
stop() { xs_end "$1"; }

# Both windows open at 275,166 (no window manager, so no frame). Where the digit
# lies inside znakomer's window depends on the style's tab bar: find it once,
# and how each other page looks once drawn. The tabs' centres on the
# 425-pixel-wide window; the last page is reached by Ctrl+Tab. The part of a
# page compared lies below any tab bar and left of the glyph page's outputs,
# which the refresh fills after the page is drawn.
tab_x=(350 480 625) tab_y=$((166 + 10))
page_x=$((275 + 4)) page_y=$((166 + 40)) page_w=110 page_h=150
turn_to() { # page -> turn: the command that shows it
  if (($1 < 3)); then
    turn=(xdotool mousemove "${tab_x[$1]}" "$tab_y" click 1)
  else
    turn=(xdotool key --clearmodifiers ctrl+Tab)
  fi
}
"$znakomer" & pids+=($!)
sleep 3
read -r digit_x digit_y < <("$probe" locate 275 166 425 225) || { echo "digit not found on screen" >&2; exit 1; }
for page in 1 2 3; do
  turn_to "$page"
  "${turn[@]}"
  sleep 1
  "$probe" grab "$shots/shown$page.png" "$page_x" "$page_y" "$page_w" "$page_h"
done
stop "${pids[-1]}"
echo "digit's top-left outline pixel at $digit_x,$digit_y"
bare_x=$((275 + 212)) bare_y=$((166 + 112))

# One start of a build of znakomer: "start_ms cpu_ms rss_kB page1_ms page2_ms page3_ms".
start_znakomer() {
  local ms pid cpu rss shown=()
  read -r ms pid cpu < <("$probe" wait-cpu black "$digit_x" "$digit_y" -- "$1"); pids+=("$pid")
  sleep 2
  rss=$(rss_kb "$pid")
  for page in 1 2 3; do
    turn_to "$page"
    shown+=("$("$probe" shows "$shots/shown$page.png" "$page_x" "$page_y" -- "${turn[@]}")")
    sleep 0.5
  done
  stop "$pid"
  echo "$ms $cpu $rss ${shown[*]}"
}

z_start=() b_start=() o_start=() z_cpu=() b_cpu=() o_cpu=() z_rss=() b_rss=() o_rss=()
z_page=() o_page=()
for run in $(seq "$runs"); do
  # In turn, so that any drift of the machine's load hits all alike.
  read -r ms cpu rss p1 p2 p3 < <(start_znakomer "$znakomer")
  z_start+=("$ms") z_cpu+=("$cpu") z_rss+=("$rss") z_page+=("$p1 $p2 $p3")
  line="run $run: znakomer $ms ms (CPU $cpu ms) $rss kB, pages $p1 $p2 $p3 ms"
  if [[ -n $before ]]; then
    read -r ms cpu rss p1 p2 p3 < <(start_znakomer "$before")
    o_start+=("$ms") o_cpu+=("$cpu") o_rss+=("$rss") o_page+=("$p1 $p2 $p3")
    line+="; before $ms ms (CPU $cpu ms) $rss kB, pages $p1 $p2 $p3 ms"
  fi
  read -r ms pid cpu < <("$probe" wait-cpu painted "$bare_x" "$bare_y" -- "$bare"); pids+=("$pid")
  b_start+=("$ms") b_cpu+=("$cpu"); sleep 2; b_rss+=("$(rss_kb "$pid")"); stop "$pid"
  echo "$line; bare $ms ms (CPU $cpu ms) ${b_rss[-1]} kB"
done

# Idle CPU: the bare window once, znakomer on each of its pages.
hz=$(getconf CLK_TCK)
idle_percent() { # pid -> percent of one core over idle_seconds
  local before after
  before=$(cpu_ticks "$1"); sleep "$idle_seconds"; after=$(cpu_ticks "$1")
  awk -v t=$((after - before)) -v hz="$hz" -v s="$idle_seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
read -r _ pid < <("$probe" wait painted "$bare_x" "$bare_y" -- "$bare"); pids+=("$pid")
sleep 1
bare_idle=$(idle_percent "$pid")
stop "$pid"

read -r _ pid < <("$probe" wait black "$digit_x" "$digit_y" -- "$znakomer"); pids+=("$pid")
sleep 1
# Each turn of the page is checked by the screenshot kept for the page.
z_idle=()
for page in 0 1 2 3; do
  if ((page < 3)); then
    xdotool mousemove "${tab_x[$page]}" "$tab_y" click 1
  else
    xdotool key --clearmodifiers ctrl+Tab
  fi
  sleep 1
  xs_snap_area "$shots/page$page.png" 425x225+275+166
  z_idle+=("$(idle_percent "$pid")")
done
# The display window open over the glyph page, by its key, refreshed at each
# tick with the main window.
xdotool key --clearmodifiers F2
sleep 1
z_idle+=("$(idle_percent "$pid")")
stop "$pid"

column() { # index -> that page's times of the given runs, one a line
  local i=$1; shift
  for row in "$@"; do read -ra t <<<"$row"; echo "${t[$i]}"; done
}
zs=$(printf '%s\n' "${z_start[@]}" | median) bs=$(printf '%s\n' "${b_start[@]}" | median)
zc=$(printf '%s\n' "${z_cpu[@]}" | median) bc=$(printf '%s\n' "${b_cpu[@]}" | median)
zr=$(printf '%s\n' "${z_rss[@]}" | median) br=$(printf '%s\n' "${b_rss[@]}" | median)
echo
echo "== znakomer against a bare Qt window with the same tabs, medians of $runs runs in turn"
awk -v zs="$zs" -v bs="$bs" -v zc="$zc" -v bc="$bc" -v zr="$zr" -v br="$br" 'BEGIN {
  printf "start to first drawing: %7.1f ms  bare %7.1f ms  ratio %.2f  (goal <= 1.1)\n", zs, bs, zs / bs
  printf "  CPU used by then:     %7.1f ms  bare %7.1f ms  ratio %.2f\n", zc, bc, zc / bc
  printf "resident after 2 s:     %7d kB  bare %7d kB  ratio %.2f  (goal <= 1.2)\n", zr, br, zr / br }'
if [[ -n $before ]]; then
  os=$(printf '%s\n' "${o_start[@]}" | median) or=$(printf '%s\n' "${o_rss[@]}" | median)
  oc=$(printf '%s\n' "${o_cpu[@]}" | median)
  awk -v zs="$zs" -v os="$os" -v bs="$bs" -v zc="$zc" -v oc="$oc" -v bc="$bc" -v zr="$zr" -v or="$or" 'BEGIN {
    printf "the build before:       %7.1f ms  ratio to bare %.2f; znakomer against it %.2f\n", os, os / bs, zs / os
    printf "  CPU used by then:     %7.1f ms  ratio to bare %.2f; znakomer against it %.2f\n", oc, oc / bc, zc / oc
    printf "  resident:             %7d kB  znakomer against it %.2f\n", or, zr / or }'
fi
for page in 1 2 3; do
  zp=$(column $((page - 1)) "${z_page[@]}" | median)
  line=$(printf 'first showing of page %d: %6.1f ms' "$page" "$zp")
  if [[ -n $before ]]; then
    op=$(column $((page - 1)) "${o_page[@]}" | median)
    line+=$(awk -v z="$zp" -v o="$op" 'BEGIN { printf "  before %6.1f ms  ratio %.2f", o, z / o }')
  fi
  echo "$line"
done
echo "idle CPU over ${idle_seconds} s: page 0 ${z_idle[0]} %, page 1 ${z_idle[1]} %, page 2 ${z_idle[2]} %, page 3 ${z_idle[3]} %, display window open ${z_idle[4]} %; bare ${bare_idle} %  (goal < 0.5 % each)"
awk -v g="${z_idle[3]}" -v s="${z_idle[0]}" 'BEGIN {
  if (s > 0) printf "idle CPU, glyph page against the seven-segment page: ratio %.2f  (goal <= 1.2)\n", g / s
  else printf "idle CPU, glyph page against the seven-segment page: %s %% against 0 %%\n", g }'
echo "screenshots of the pages: $shots/page{0,1,2,3}.png"
