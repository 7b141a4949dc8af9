#!/usr/bin/env bash
# Builds the site and runs the browser build's tests (CTest, the web preset):
# the core's under Node, the contract and window tests each in a page of
# headless Chromium (tests/web/run-test.mjs); then the site itself driven
# there (scripts/user-test-web.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build-web.sh"
"$root/scripts/web-test-modules.sh"

cd "$root"
ctest --preset web -j "$(nproc)"
"$root/scripts/user-test-web.sh"
