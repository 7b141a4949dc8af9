#!/usr/bin/env bash
# Serves the site built by scripts/build-web.sh on this machine only, for a
# local try: a page opened from file:// cannot load its .wasm.
# Usage: scripts/serve-web.sh [PORT]   (default 8000; Ctrl+C stops it)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
site="$root/build-web/site"
[[ -f $site/index.html ]] || "$root/scripts/build-web.sh"
port=${1:-8000}
echo "Znakomer at http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
