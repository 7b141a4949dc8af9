#!/usr/bin/env bash
# Installs the browser tests' npm modules in tests/web/node_modules, at the
# versions tests/web/package-lock.json names: puppeteer-core, which drives
# Debian's Chromium (never a downloaded browser).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root/tests/web"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
