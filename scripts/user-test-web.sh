#!/usr/bin/env bash
# Drives the site in Debian's headless Chromium, served from 127.0.0.1, with
# the DevTools protocol's trusted input (puppeteer-core from npm, at the
# version tests/web/package-lock.json names; never a downloaded browser):
# the pages, a click on the digit at device pixel ratios 1 and 2, a selector
# typed into, the LCD entry's codes and its refusals.
# Usage: scripts/user-test-web.sh   (builds the site first)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-web.sh"

"$root/scripts/web-test-modules.sh"
cd "$root/tests/web"
ZNAKOMER_SITE="$root/build-web/site" ZNAKOMER_CHROMIUM=$(command -v chromium) \
  node --test window.test.mjs </dev/null
