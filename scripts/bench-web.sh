#!/usr/bin/env bash
# The site's start-up beside a bare page with the same tabs and picture, in
# Debian's headless Chromium (tests/web/startup-bench.mjs), and the site's
# size compressed. With ZNAKOMER_BENCH_BEFORE naming another site folder (a
# copy of build-web/site kept from before a change), that site is loaded in
# turn with the others and measured the same way, under the same load.
# Usage: [ZNAKOMER_BENCH_BEFORE=old/site] scripts/bench-web.sh [RUNS]   (default 9; builds the site first)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
before=${ZNAKOMER_BENCH_BEFORE:+$(realpath "$ZNAKOMER_BENCH_BEFORE")}
"$root/scripts/build-web.sh" >/dev/null
site="$root/build-web/site"

size() {
  local total=0 fonts=0 file
  for file in "$1"/*.{html,css,js,wasm,webmanifest,svg}; do
    total=$((total + $(gzip -9c "$file" | wc -c)))
  done
  for file in "$1"/fonts/*.ttf; do
    fonts=$((fonts + $(gzip -9c "$file" | wc -c)))
  done
  echo "$total bytes without the fonts ($(gzip -9c "$1/znakomer.wasm" | wc -c) the .wasm, $(gzip -9c "$1/znakomer.js" | wc -c) the .js), $fonts bytes the fonts"
}
echo "the site compressed (gzip -9, each file): $(size "$site")"
[[ -n $before ]] && echo "the site before, compressed: $(size "$before")"

cd "$root/tests/web"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
ZNAKOMER_CHROMIUM=$(command -v chromium) node startup-bench.mjs "$site" "${1:-9}" ${before:+"$before"}
