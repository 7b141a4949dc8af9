#!/usr/bin/env bash
# The site's start-up beside a bare page with the same tabs and picture, in
# Debian's headless Chromium (tests/web/startup-bench.mjs), and the site's
# size compressed.
# Usage: scripts/bench-web.sh [RUNS]   (default 9; builds the site first)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-web.sh" >/dev/null
site="$root/build-web/site"

total=0 fonts=0
for file in "$site"/*.{html,css,js,wasm,webmanifest,svg}; do
  total=$((total + $(gzip -9c "$file" | wc -c)))
done
for font in "$site"/fonts/*.ttf; do
  fonts=$((fonts + $(gzip -9c "$font" | wc -c)))
done
echo "the site compressed (gzip -9, each file): $total bytes without the fonts, $fonts bytes the fonts"

cd "$root/tests/web"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
ZNAKOMER_CHROMIUM=$(command -v chromium) node startup-bench.mjs "$site" "${1:-9}"
