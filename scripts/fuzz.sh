#!/usr/bin/env bash
# Builds the libFuzzer targets of the encoding core with clang and runs each
# for a bounded time. Fails if any target crashes, breaks one of its own
# invariants or draws a sanitizer report.
# Usage: scripts/fuzz.sh [seconds-per-target=15]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-15}
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "usage: $0 [seconds-per-target]" >&2; exit 2; }

"$root/scripts/deps.sh" fuzz

# The fuzz preset: clang, the core and the fuzz targets only.
build="$root/build-fuzz"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=(encode cp1251 hit_test segment glyph_art display)
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for target in "${targets[@]}"; do
  exe="$build/fuzz/znakomer_fuzz_$target"
  # The corpus grows from run to run, so later runs start where earlier ones got to.
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target/"
  log="$build/fuzz-$target.log"
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: ${seconds}s"
  status=0
  "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1 || status=$?
  # A clean run ends with status 0 and no report of any sanitizer in its log.
  if ((status != 0)) || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|invariant failed' "$log"; then
    echo "FAILED: $target (status $status); log: $log" >&2
    grep -E 'ERROR|runtime error|invariant failed|Test unit written' "$log" | head -20 >&2 || true
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | sed 's/^/   /'
    echo "   corpus: $(find "$corpus" -type f | wc -l) inputs"
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran ${seconds}s each without a fault"
