// One tick of the refresh timer on the real main window, shown offscreen: the
// handler plus the flush of the controls to their widgets, as the message loop
// runs it. Each page in its costliest state.

#include "core/CgramGlyph.h"
#include "core/Cp1251.h"
#include "core/LcdTextEncoder.h"
#include "core/SegmentCoder.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// 40 Russian letters, as typed into the entry (the widgets speak UTF-8).
const char* const FortyRussian = "ЁёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгде";
const char* const FortyOther = "абвгдежзийклмнопрстуфхцчшщъыьэюяЁёАБВГДЕ";

void ShowPage(int index) {
    Form1->PageControl1->SetTabIndex(index);
    QCoreApplication::processEvents();
}

void LightAllSegments() {
    SegmentState.fill(1);
    platform::FlushControls();
}

// Seven-segment page, binary, every segment lit: both fields are emptied and
// rebuilt digit by digit on every tick.
void TickSevenSegmentBinaryLit(benchmark::State& state) {
    ShowPage(0);
    Form1->RadioGroup1->SetItemIndex(0);
    LightAllSegments();
    Form1->Timer1->Tick();
    for (auto _ : state)
        Form1->Timer1->Tick();
    if (Form1->LabeledEdit1->Text() != "11111111" || Form1->LabeledEdit2->Text() != "00000000")
        state.SkipWithError("the result fields do not show the lit digit");
}
BENCHMARK(TickSevenSegmentBinaryLit);

void TickSevenSegmentHexadecimal(benchmark::State& state) {
    ShowPage(0);
    Form1->RadioGroup1->SetItemIndex(2);
    LightAllSegments();
    Form1->Timer1->Tick();
    for (auto _ : state)
        Form1->Timer1->Tick();
    if (Form1->LabeledEdit1->Text() != "0xFF")
        state.SkipWithError("the result field does not show 0xFF");
    Form1->RadioGroup1->SetItemIndex(0);
}
BENCHMARK(TickSevenSegmentHexadecimal);

void EnterForty(const char* text) {
    ShowPage(1);
    Form1->ComboBox9->SetItemIndex(5); // "40"
    Form1->Timer1->Tick();             // the entry now takes 40
    Form1->LabeledEdit3->SetText(text);
    platform::FlushControls();
    Form1->Timer1->Tick();
}

// LCD page with 40 Russian letters: the memo is emptied and rebuilt entry by
// entry on every tick (unchanged text, so the widget itself is not rewritten).
void TickLcdFortyRussian(benchmark::State& state) {
    EnterForty(FortyRussian);
    for (auto _ : state)
        Form1->Timer1->Tick();
    if (Form1->Memo1->Text().size() != 40 * 9 + 40) // 40 entries, each letter two bytes in UTF-8
        state.SkipWithError("the memo does not hold 40 entries");
}
BENCHMARK(TickLcdFortyRussian);

// The same, with the entry changed before every tick, so the memo widget is
// rewritten too: what a tick costs while the user types.
void TickLcdFortyRussianChanging(benchmark::State& state) {
    EnterForty(FortyRussian);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        Form1->LabeledEdit3->SetText(other ? FortyOther : FortyRussian);
        Form1->Timer1->Tick();
    }
}
BENCHMARK(TickLcdFortyRussianChanging);

// The bare core work of the two ticks above, measured in the same process so
// that the window's overhead can be given as a ratio taken side by side: the
// selectors, the code and both binary texts; and the entry from UTF-8 to
// Windows-1251, its 40 entries and the memo's text back in UTF-8.
void CoreWorkOfSevenSegmentTick(benchmark::State& state) {
    core::TSegmentCoder coder;
    core::SegmentStates lit;
    lit.fill(1);
    core::SlotBits selectors = core::InitialSlotBits;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lit);
        benchmark::DoNotOptimize(selectors);
        coder.ApplySelectors(lit, selectors);
        auto cathode = coder.FormatCathode(core::NumberSystemBinary);
        auto anode = coder.FormatAnode(core::NumberSystemBinary);
        benchmark::DoNotOptimize(cathode);
        benchmark::DoNotOptimize(anode);
    }
}
BENCHMARK(CoreWorkOfSevenSegmentTick);

void CoreWorkOfLcdTick(benchmark::State& state) {
    core::TLcdTextEncoder encoder;
    const std::string entry = FortyRussian;
    for (auto _ : state) {
        benchmark::DoNotOptimize(entry.data());
        const auto bytes = core::cp1251::FromUtf8(entry);
        std::string memo = core::cp1251::ToUtf8(encoder.Encode(*bytes));
        benchmark::DoNotOptimize(memo);
    }
}
BENCHMARK(CoreWorkOfLcdTick);

void TickHelpPage(benchmark::State& state) {
    ShowPage(2);
    for (auto _ : state)
        Form1->Timer1->Tick();
}
BENCHMARK(TickHelpPage);

// The glyph page with every slot holding a glyph: both outputs rebuilt from
// the 8 glyphs on every tick (unchanged text, so the widgets are not rewritten).
void TickGlyphPage(benchmark::State& state) {
    ShowPage(3);
    for (std::size_t slot = 0; slot < CgramGlyphs.size(); ++slot)
        CgramGlyphs[slot] = {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x1F, static_cast<std::uint8_t>(slot)};
    Form1->Timer1->Tick();
    for (auto _ : state)
        Form1->Timer1->Tick();
    if (Form1->LabeledEdit4->Text() != "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x1F, 0x00, 0x00}")
        state.SkipWithError("the row bytes do not show the glyph of slot 0");
}
BENCHMARK(TickGlyphPage);

// The same with another slot chosen before every tick: the editor is redrawn,
// the red frame moves and the row bytes are rewritten.
void TickGlyphPageSlotChanging(benchmark::State& state) {
    ShowPage(3);
    int slot = 0;
    for (auto _ : state) {
        slot = (slot + 1) % 8;
        Form1->ComboBox10->SetItemIndex(slot);
        Form1->Timer1->Tick();
        QCoreApplication::processEvents(); // the pictures' repaint
    }
    Form1->ComboBox10->SetItemIndex(0);
    Form1->Timer1->Tick();
}
BENCHMARK(TickGlyphPageSlotChanging);

// The core work of the glyph page's tick: the chosen glyph's list and the array of all 8.
void CoreWorkOfGlyphTick(benchmark::State& state) {
    std::array<core::TGlyphRows, core::CgramSlotCount> glyphs{};
    for (auto& glyph : glyphs)
        glyph = {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x1F, 0x01};
    for (auto _ : state) {
        benchmark::DoNotOptimize(glyphs);
        std::string list = core::GlyphInitialiser(glyphs[0]);
        std::string array = core::GlyphArray(glyphs);
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(array);
    }
}
BENCHMARK(CoreWorkOfGlyphTick);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::TApplication application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Form1 = new TForm1(nullptr);
    // Only our own ticks are measured; the window's timer would otherwise fire
    // inside the event processing between benchmarks.
    Form1->Timer1->SetEnabled(false);
    Form1->Show();
    QElapsedTimer waited;
    waited.start();
    // The digit is drawn on activation.
    while (!Form1->Image1->HasPicture() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!Form1->Image1->HasPicture()) {
        std::fprintf(stderr, "the window was never activated\n");
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form1;
    Form1 = nullptr;
    return 0;
}
