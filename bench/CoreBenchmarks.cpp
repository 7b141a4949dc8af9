// The conversions that the window runs ten times a second, and the picture it
// builds once, each measured on its own.

#include "core/ExtraGlyphTable.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 40 characters, Latin and Russian mixed, in Windows-1251:
// "Hello, Мир! 0123456789 АБВГДЕЁЖЗ abcdefg".
const std::string MixedLine =
    "Hello, \xCC\xE8\xF0! 0123456789 \xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7 abcdefg";

void EncodeFortyMixedCharacters(benchmark::State& state) {
    core::TLcdTextEncoder encoder;
    for (auto _ : state) {
        std::string line = encoder.Encode(MixedLine);
        benchmark::DoNotOptimize(line);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(MixedLine.size()));
}
BENCHMARK(EncodeFortyMixedCharacters);

// One refresh of the seven-segment page: selectors, code, then both texts, once
// with binary and once with hexadecimal chosen.
void SegmentRefresh(benchmark::State& state, int numberSystem) {
    core::TSegmentCoder coder;
    core::SegmentStates digitZero{1, 0, 1, 1, 1, 1, 1, 0}; // a, d, f, b, e, c
    core::SlotBits selectors = core::InitialSlotBits;
    for (auto _ : state) {
        benchmark::DoNotOptimize(digitZero);
        benchmark::DoNotOptimize(selectors);
        coder.ApplySelectors(digitZero, selectors);
        std::uint8_t code = coder.ComputeCode();
        auto cathode = coder.FormatCathode(numberSystem);
        auto anode = coder.FormatAnode(numberSystem);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(cathode);
        benchmark::DoNotOptimize(anode);
    }
}
BENCHMARK_CAPTURE(SegmentRefresh, Binary, core::NumberSystemBinary);
BENCHMARK_CAPTURE(SegmentRefresh, Hexadecimal, core::NumberSystemHexadecimal);

void BuildGlyphPicture(benchmark::State& state) {
    for (auto _ : state) {
        core::TGlyphPicture picture = core::TExtraGlyphTable::GlyphPicture();
        benchmark::DoNotOptimize(picture.rgb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * core::TGlyphPicture::Width *
                            core::TGlyphPicture::Height * 3);
}
BENCHMARK(BuildGlyphPicture);

} // namespace

BENCHMARK_MAIN();
