#!/usr/bin/env bash
# Builds a Release tree with the benchmarks and runs the core's and the
# window's one after the other, then gives each window tick as a ratio to the
# bare core work of the same tick. Figures are medians of a few repetitions on
# CPU time; the machine is shared, so the ratios mean more than the times.
# Usage: scripts/bench.sh [repetitions=5]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
repetitions=${1:-5}
"$root/scripts/deps.sh" bench

# The bench preset: a Release tree of its own, so that the start command's stays as it is.
build="$root/build-bench"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target znakomer_bench_core znakomer_bench_ui

export QT_QPA_PLATFORM=offscreen
results="$build/bench-results.csv"
: >"$results"
for exe in znakomer_bench_core znakomer_bench_ui; do
  echo "== $exe"
  "$build/bench/$exe" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$build/$exe.csv" --benchmark_out_format=csv | grep -E '_median|^-|^Benchmark'
  grep '_median"' "$build/$exe.csv" >>"$results"
done

# name,iterations,real_time,cpu_time,time_unit,...  ->  name cpu_ns real_ns
benchmark_median() {
  awk -F, -v name="\"$1_median\"" '
    $1 == name {
      scale = ($5 == "us") ? 1000 : ($5 == "ms") ? 1e6 : ($5 == "s") ? 1e9 : 1
      printf "%.1f %.1f\n", $4 * scale, $3 * scale; found = 1
    }
    END { if (!found) exit 1 }' "$results"
}

ratio_line() { # label window-benchmark core-benchmark
  read -r window_cpu window_real < <(benchmark_median "$2")
  read -r core_cpu core_real < <(benchmark_median "$3")
  awk -v label="$1" -v w="$window_cpu" -v wr="$window_real" -v c="$core_cpu" -v cr="$core_real" 'BEGIN {
    printf "%-44s %9.0f ns cpu (%9.0f real)  core %7.0f ns  ratio %6.1f\n", label, w, wr, c, w / c }'
}

echo
echo "== One tick of the window against the bare core work of the same tick (CPU time, medians)"
ratio_line "seven-segment, binary, lit / core refresh" TickSevenSegmentBinaryLit SegmentRefresh/Binary
ratio_line "seven-segment, binary, lit / same-run core" TickSevenSegmentBinaryLit CoreWorkOfSevenSegmentTick
ratio_line "LCD, 40 Russian / core Encode of 40" TickLcdFortyRussian EncodeFortyMixedCharacters
ratio_line "LCD, 40 Russian / same-run core (codec+Encode)" TickLcdFortyRussian CoreWorkOfLcdTick
ratio_line "LCD, 40 Russian, entry changed each tick" TickLcdFortyRussianChanging CoreWorkOfLcdTick
ratio_line "help page / core refresh" TickHelpPage SegmentRefresh/Binary
ratio_line "glyph page, 8 glyphs / same-run core" TickGlyphPage CoreWorkOfGlyphTick
ratio_line "glyph page, slot changed each tick" TickGlyphPageSlotChanging CoreWorkOfGlyphTick
