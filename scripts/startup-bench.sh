#!/usr/bin/env bash
# Starts the real program on a private Xvfb display, side by side with a bare
# Qt window of the same size started the same way, and reports for both: time
# from start to the first drawing (the digit's black outline for znakomer, the
# painted window for the bare one), resident memory 2 s after start, and CPU
# used over 10 idle seconds (znakomer: on each page in turn, switched by
# clicking its tab; the last, whose tab lies beyond the tab bar's arrows, by Ctrl+Tab). Not part of CI: it takes about two minutes.
# Usage: scripts/startup-bench.sh [runs=5]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
idle_seconds=10
"$root/scripts/deps.sh" startup-bench

# The bench preset, as scripts/bench.sh builds it.
build="$root/build-bench"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target znakomer znakomer_bare_window znakomer_startup_probe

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
# lies inside znakomer's window depends on the style's tab bar: find it once.
"$znakomer" & pids+=($!)
sleep 3
read -r digit_x digit_y < <("$probe" locate 275 166 425 225) || { echo "digit not found on screen" >&2; exit 1; }
stop "${pids[-1]}"
echo "digit's top-left outline pixel at $digit_x,$digit_y"
bare_x=$((275 + 212)) bare_y=$((166 + 112))

z_start=() b_start=() z_rss=() b_rss=()
for run in $(seq "$runs"); do
  # Alternating, so that any drift of the machine's load hits both alike.
  read -r ms pid < <("$probe" wait black "$digit_x" "$digit_y" -- "$znakomer"); pids+=("$pid")
  z_start+=("$ms"); sleep 2; z_rss+=("$(rss_kb "$pid")"); stop "$pid"
  read -r ms pid < <("$probe" wait painted "$bare_x" "$bare_y" -- "$bare"); pids+=("$pid")
  b_start+=("$ms"); sleep 2; b_rss+=("$(rss_kb "$pid")"); stop "$pid"
  echo "run $run: znakomer ${z_start[-1]} ms ${z_rss[-1]} kB; bare ${b_start[-1]} ms ${b_rss[-1]} kB"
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
# The tabs' centres on the 425-pixel-wide window; each click is checked by the
# screenshot kept for the page.
tab_x=(350 480 625) tab_y=$((166 + 10))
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
stop "$pid"

zs=$(printf '%s\n' "${z_start[@]}" | median) bs=$(printf '%s\n' "${b_start[@]}" | median)
zr=$(printf '%s\n' "${z_rss[@]}" | median) br=$(printf '%s\n' "${b_rss[@]}" | median)
echo
echo "== znakomer against a bare Qt window, medians of $runs alternating runs"
awk -v zs="$zs" -v bs="$bs" -v zr="$zr" -v br="$br" 'BEGIN {
  printf "start to first drawing: %7.1f ms  bare %7.1f ms  ratio %.2f  (goal <= 1.2)\n", zs, bs, zs / bs
  printf "resident after 2 s:     %7d kB  bare %7d kB  ratio %.2f  (goal <= 1.2)\n", zr, br, zr / br }'
echo "idle CPU over ${idle_seconds} s: page 0 ${z_idle[0]} %, page 1 ${z_idle[1]} %, page 2 ${z_idle[2]} %, page 3 ${z_idle[3]} %; bare ${bare_idle} %  (goal < 0.5 % each)"
awk -v g="${z_idle[3]}" -v s="${z_idle[0]}" 'BEGIN {
  if (s > 0) printf "idle CPU, glyph page against the seven-segment page: ratio %.2f  (goal <= 1.2)\n", g / s
  else printf "idle CPU, glyph page against the seven-segment page: %s %% against 0 %%\n", g }'
echo "screenshots of the pages: $shots/page{0,1,2,3}.png"
