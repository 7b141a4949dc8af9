// The conversions that the window runs ten times a second, and the picture it
// builds once, each measured on its own.

#include "core/DisplayDots.h"
#include "core/DisplayPlan.h"
#include "core/DisplayStream.h"
#include "core/ExtraGlyphTable.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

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

// A full 40x4 on A00: 160 cells, Russian letters on every row, so that both
// controllers fill their 8 slots, with look-alikes and A00's own codes between.
core::TDisplayConfig FortyByFour() {
    core::TDisplayConfig config;
    config.rom = core::TCharacterRom::A00;
    config.geometry = *core::GeometryNamed("40x4");
    return config;
}
const std::vector<std::string> FortyByFourRows{
    "бвгд Temperature 21.5 C, humidity 40% ok",
    "жзил КОМНАТА ехор 0123456789 АВЕКМНОРСТХ",
    "фцчш Pressure 1013 hPa, wind 5 m/s clear",
    "щъыб сухо, ехор: 0123456789 ТЕКСТ !?()+-",
};

core::TDisplayPlan PlannedFortyByFour() {
    return std::get<core::TDisplayPlan>(core::PlanDisplay(FortyByFour(), FortyByFourRows));
}

void PlanFortyByFour(benchmark::State& state) {
    const core::TDisplayConfig config = FortyByFour();
    for (auto _ : state) {
        auto plan = core::PlanDisplay(config, FortyByFourRows);
        benchmark::DoNotOptimize(plan);
    }
    state.SetItemsProcessed(state.iterations() * 160);
}
BENCHMARK(PlanFortyByFour);

// The window's picture at the default spacing.
void DrawFortyByFour(benchmark::State& state) {
    const core::TDisplayPlan plan = PlannedFortyByFour();
    const core::TDotSpacing spacing;
    for (auto _ : state) {
        core::TDisplayPicture picture = core::DrawDisplay(plan, spacing);
        benchmark::DoNotOptimize(picture.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 160);
}
BENCHMARK(DrawFortyByFour);

// What one refresh of a display window does: plan, draw, and both outputs.
void PlanDrawAndWriteFortyByFour(benchmark::State& state) {
    const core::TDisplayConfig config = FortyByFour();
    const core::TDotSpacing spacing;
    for (auto _ : state) {
        const auto plan = std::get<core::TDisplayPlan>(core::PlanDisplay(config, FortyByFourRows));
        core::TDisplayPicture picture = core::DrawDisplay(plan, spacing);
        std::string c = core::CommandStreamC(plan);
        std::string arduino = core::ArduinoCalls(plan);
        benchmark::DoNotOptimize(picture.pixels.data());
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(arduino);
    }
    state.SetItemsProcessed(state.iterations() * 160);
}
BENCHMARK(PlanDrawAndWriteFortyByFour);

void PreviewFortyByFour(benchmark::State& state) {
    const core::TDisplayPlan plan = PlannedFortyByFour();
    for (auto _ : state) {
        std::string preview = core::DotPreview(plan);
        benchmark::DoNotOptimize(preview);
    }
}
BENCHMARK(PreviewFortyByFour);

} // namespace

BENCHMARK_MAIN();
