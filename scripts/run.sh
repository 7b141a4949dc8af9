#!/usr/bin/env bash
# Builds the program and znakomer-cli (Release, into build-release, so that
# `cmake --install build-release` installs both) and starts the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" run
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec "$root/build-release/app/znakomer" "$@"
