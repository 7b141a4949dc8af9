#!/usr/bin/env bash
# Counts the instructions that znakomer and the bare window of
# scripts/startup-bench.sh run from their start to their first drawing, under
# callgrind on a private Xvfb display: the count is dumped as soon as the
# screen shows the digit's outline (the painted window for the bare one), so
# it repeats where times move with the machine's load. With
# ZNAKOMER_BENCH_BEFORE naming another build of znakomer, that one is counted
# too. Each count's callgrind file is kept in build-bench/startup-count/ for
# callgrind_annotate. Not part of CI: about a minute.
# Usage: [ZNAKOMER_BENCH_BEFORE=old/znakomer] scripts/startup-count.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
before=${ZNAKOMER_BENCH_BEFORE:+$(realpath "$ZNAKOMER_BENCH_BEFORE")}
"$root/scripts/deps.sh" startup-bench

build="$root/build-bench"
cd "$root"
# shellcheck source-path=SCRIPTDIR source=lib/startup-build.sh
source "$root/scripts/lib/startup-build.sh"
startup_build

probe="$build/bench/znakomer_startup_probe"
out="$build/startup-count"
mkdir -p "$out"

# shellcheck source-path=SCRIPTDIR source=lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
xs_on_die() { exit 1; }
XS_DISPLAY_FROM=90
xs_start_display 1024x768x24 -wr
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xs_runtime_dir
trap xs_stop EXIT

# Where the digit lies, found once from a start at full speed.
read -r _ pid < <("$probe" wait painted 487 278 -- "$build/app/znakomer")
sleep 2
read -r digit_x digit_y < <("$probe" locate 275 166 425 225) || { echo "digit not found on screen" >&2; exit 1; }
xs_end "$pid"

count() { # name, sign, x, y, program -> "name: N instructions"
  local file="$out/$1.callgrind" pid
  rm -f "$file"
  read -r _ pid < <("$probe" wait "$2" "$3" "$4" -- valgrind --tool=callgrind --log-file="$file.log" --callgrind-out-file="$file" "$5")
  [[ $pid =~ ^[0-9]+$ ]] || { echo "$1: nothing drawn under callgrind" >&2; exit 1; }
  callgrind_control --dump "$pid" >/dev/null 2>&1
  xs_end "$pid"
  sleep 1
  # The dump's file is named after its number; the first is the count to the drawing.
  awk -v name="$1" '/^summary:/ { printf "%s: %.1f million instructions\n", name, $2 / 1e6; exit }' "$file".1
}
count znakomer black "$digit_x" "$digit_y" "$build/app/znakomer"
[[ -z $before ]] || count before black "$digit_x" "$digit_y" "$before"
count bare painted 487 278 "$build/bench/znakomer_bare_window"
