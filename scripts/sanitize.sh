#!/usr/bin/env bash
# Builds the whole project, window included, with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan and runs every test under them.
# Any sanitizer report fails the run: undefined behaviour aborts at once, and
# leaks are reported at exit except those of Qt and fontconfig themselves,
# which scripts/lsan.supp names by library.
# Usage: scripts/sanitize.sh   (CXX may name another compiler; g++ 12 is the default)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-asan"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZNAKOMER_SANITIZE=ON >/dev/null
cmake --build "$build" -j2

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2 --timeout 1500
