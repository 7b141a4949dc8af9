#!/usr/bin/env bash
# Builds the whole project, window included, with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize and runs every test under them.
# Any sanitizer report fails the run: undefined behaviour aborts at once, and
# leaks are reported at exit except those of Qt and fontconfig themselves,
# which scripts/lsan.supp names by library. The sanitizers' options are the
# sanitize test preset's (CMakePresets.json).
# Usage: scripts/sanitize.sh   (CXX may name another compiler on the first run; g++ 12 is the default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh" sanitize

cd "$root"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize -j "$(nproc)"
