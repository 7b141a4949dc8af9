#!/usr/bin/env bash
# Builds the site and runs the browser build's tests: the core's under Node
# (CTest, the web preset), then the site driven in headless Chromium
# (scripts/user-test-web.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-web.sh"

cd "$root"
ctest --preset web -j "$(nproc)"
"$root/scripts/user-test-web.sh"
