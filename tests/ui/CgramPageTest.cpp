// The page of the display's own glyphs: the dot editor and its click rules,
// the slot chooser and the small glyphs, clearing and inverting, the outputs
// the refresh writes, and the keyboard, with real input.

#include "FormFixture.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using driver::Ctrl;
using driver::Key;

namespace {

// The glyph page's tab index in PageControl1, as the first test checks by its tab text; SetUp and
// the last tests pass it to ShowPage.
constexpr int GlyphPage = 3;
// The colour expected inside every lit dot of the editor; dark dots stay white.
constexpr TColor Lit = RGB(0, 180, 0);

using Rows = std::array<std::uint8_t, 8>;
using Glyphs = std::array<Rows, 8>;

// The editor: dot (column c, row r) from (20c, 20r) to (20c + 20, 20r + 20),
// sharing its black outline with its neighbours; 101 by 161 pixels.
TPoint Dot(int column, int row) {
    // The centre of the dot, ten pixels from each outline: Dot(1, 0) is (30, 10), well inside the
    // interior that runs from 21 to 39.
    return {20 * column + 10, 20 * row + 10};
}

std::uint8_t Bit(int column) {
    // Each row byte holds its five dots in the low five bits: column 0 gives 0x10 and column 4
    // gives 0x01, so Dot(3, 4) lights 0x02 in row 4.
    return static_cast<std::uint8_t>(0x10 >> column); // the leftmost dot is bit 4
}

bool IsLit(const Rows& rows, int column, int row) {
    return rows[static_cast<std::size_t>(row)] & Bit(column);
}

// Builds the editor picture from scratch: 101 is five dots of 20 plus the closing outline, and 161
// is eight dots of 20 plus one.
TBitmap ExpectedEditor(const Rows& rows) {
    TBitmap editor = TBitmap::Filled(101, 161, clWhite);
    for (int y = 0; y < 161; ++y)
        for (int x = 0; x < 101; ++x) {
            // Outline pixels are those on a multiple of 20. Since x = 100 and y = 160 are outline
            // too, interior pixels never reach a sixth column or ninth row, so IsLit sees only
            // columns 0 to 4 and rows 0 to 7.
            if (x % 20 == 0 || y % 20 == 0)
                editor.SetPixel(x, y, clBlack);
            else if (IsLit(rows, x / 20, y / 20))
                editor.SetPixel(x, y, Lit);
        }
    return editor;
}

// The small glyphs: slot s in the cell from (19s, 0) to (19s + 19, 28) of a
// black grid, each lit dot a black 2 by 2 square at (19s + 3 + 3c, 3 + 3r),
// the chosen slot's cell outlined in red; 153 by 29 pixels.
TBitmap ExpectedSlots(const Glyphs& glyphs, int chosen) {
    // 153 is eight cells of 19 plus the closing line.
    TBitmap slots = TBitmap::Filled(153, 29, clWhite);
    // The grid has vertical lines at x = 0, 19, …, 152 but horizontal lines only at the top and
    // bottom (y = 0 and 28).
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 153; ++x)
            if (x % 19 == 0 || y == 0 || y == 28)
                slots.SetPixel(x, y, clBlack);
    // The squares stay inside their cell: slot 1, column 0, row 0 covers x 22 to 23 and y 3 to 4;
    // column 4 ends at 19s + 16 and row 7 at y 25.
    for (int slot = 0; slot < 8; ++slot)
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 5; ++column)
                if (IsLit(glyphs[static_cast<std::size_t>(slot)], column, row))
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            slots.SetPixel(19 * slot + 3 + 3 * column + dx, 3 + 3 * row + dy,
                                           clBlack);
    // The red outline is drawn after the grid and dots, so it replaces the black lines of the
    // chosen cell, including the edges it shares with its neighbours; i runs to 19 inclusive so
    // the top and bottom reach both sides.
    for (int i = 0; i <= 19; ++i) {
        slots.SetPixel(19 * chosen + i, 0, clRed);
        slots.SetPixel(19 * chosen + i, 28, clRed);
    }
    // For slot 7 the right edge is x = 152, the picture's last column.
    for (int y = 0; y <= 28; ++y) {
        slots.SetPixel(19 * chosen, y, clRed);
        slots.SetPixel(19 * chosen + 19, y, clRed);
    }
    return slots;
}

// Only the top-left region the size of the expectation is compared, so a larger shown picture
// passes. Being a void helper, the first mismatched pixel ends only this helper, reporting its
// coordinates.
void ExpectShows(const TControl* image, const TBitmap& expected) {
    const TBitmap shown = driver::Picture(image);
    ASSERT_GE(shown.Width, expected.Width);
    ASSERT_GE(shown.Height, expected.Height);
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            ASSERT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << "at " << x << "," << y;
}

// Checks the chosen-slot variable, the editor against that slot's rows, and the strip. Glyphs
// given short, like {} or {Rows{0x10}}, are zero in every slot not named.
void ExpectPage(const Glyphs& glyphs, int chosen) {
    EXPECT_EQ(CgramSlot, chosen);
    ExpectShows(Form1->Image3, ExpectedEditor(glyphs[static_cast<std::size_t>(chosen)]));
    ExpectShows(Form1->Image4, ExpectedSlots(glyphs, chosen));
}

// The outputs as the C code a firmware takes: written here with printf, from the bytes.
std::string List(const Rows& rows) {
    // Each byte is written as two upper-case hex digits, with ", " before all but the first; the
    // longest piece, ", 0x0C", needs 7 bytes with its terminator, so byte[8] fits.
    std::string list = "{";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "%s0x%02X", i == 0 ? "" : ", ", rows[i]);
        list += byte;
    }
    return list + "}";
}
// One line per slot, indented four spaces and labelled with a C comment of its index, with a comma
// after slots 0 to 6 only, as the literal in the degree-sign test spells out.
std::string Array(const Glyphs& glyphs) {
    std::string text = "{\n";
    for (std::size_t slot = 0; slot < glyphs.size(); ++slot)
        text += "    /* " + std::to_string(slot) + " */ " + List(glyphs[slot]) +
                (slot < 7 ? ",\n" : "\n");
    return text + "}";
}

// The single-line field holds the chosen slot's bytes, the memo all eight slots.
void ExpectOutputs(const Glyphs& glyphs, int chosen) {
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit4),
              List(glyphs[static_cast<std::size_t>(chosen)]));
    EXPECT_EQ(driver::ShownText(Form1->Memo2), Array(glyphs));
}

// The centre of slot s's small glyph.
TPoint SmallGlyph(int slot) {
    // The middle of a cell's interior, which spans 19s + 1 to 19s + 18 across and 1 to 27 down.
    return {19 * slot + 9, 14};
}

class GlyphPageTest : public FormTest {
public:
    // The base fixture's setup runs first, then every test starts with the glyph page shown.
    void SetUp() override {
        FormTest::SetUp();
        ShowPage(GlyphPage);
    }
};

} // namespace

TEST_F(GlyphPageTest, ComesAfterTheHelpWithEveryGlyphDarkAndSlotZeroChosen) {
    EXPECT_EQ(driver::TabText(Form1->PageControl1, 3), "Свои символы");
    EXPECT_EQ(driver::ShownText(Form1->ComboBox10), "0");
    EXPECT_EQ(driver::ShownItems(Form1->ComboBox10),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(driver::ShownText(Form1->Button1), "Очистить");
    EXPECT_EQ(driver::ShownText(Form1->Button2), "Инвертировать");
    EXPECT_EQ(driver::ShownText(&Form1->LabeledEdit4->EditLabel()), "Байты знакоместа");
    // Before any refresh the pictures already show all slots dark with slot 0 chosen.
    ExpectPage({}, 0);
    // The outputs fill at the first refresh of their page.
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit4), "");
    // One refresh fills the outputs; before it the byte field is still empty.
    Tick();
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit4),
              "{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}");
    ExpectOutputs({}, 0);
}

// Row 0 lights columns 1 and 2 (0x08 | 0x04 = 0x0C), rows 1 and 2 columns 0 and 3 (0x10 | 0x02 =
// 0x12), row 3 columns 1 and 2 again (0x0C).
TEST_F(GlyphPageTest, DegreeSignDrawnDotByDotGivesItsRowBytes) {
    for (const TPoint dot :
         {Dot(1, 0), Dot(2, 0), Dot(0, 1), Dot(3, 1), Dot(0, 2), Dot(3, 2), Dot(1, 3), Dot(2, 3)})
        driver::Click(Form1->Image3, dot);
    Tick();
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit4),
              "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}");
    EXPECT_EQ(driver::ShownText(Form1->Memo2),
              "{\n"
              "    /* 0 */ {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 1 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 2 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 3 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 4 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 5 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 6 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},\n"
              "    /* 7 */ {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}\n"
              "}");
    ExpectPage({Rows{0x0C, 0x12, 0x12, 0x0C}}, 0);
}

// The name becomes the test's suffix through the lambda at the instantiation; clicks are editor
// pixels, and expected is slot 0's rows after all of them.
struct DotClickRow {
    const char* name;
    std::vector<TPoint> clicks;
    Rows expected;
};

class DotClicks : public GlyphPageTest, public ::testing::WithParamInterface<DotClickRow> {};

TEST_P(DotClicks, ToggleTheDotUnderTheRelease) {
    for (const TPoint p : GetParam().clicks)
        driver::Click(Form1->Image3, p);
    // The glyph state and the recorded click point are checked directly; ClickPoint is the last
    // click even on a grid line, where nothing toggles.
    EXPECT_EQ(CgramGlyphs[0], GetParam().expected);
    EXPECT_EQ(ClickPoint, GetParam().clicks.back());
    ExpectPage({GetParam().expected}, 0);
    Tick();
    // The outputs change only at the refresh, so they are checked after the Tick.
    ExpectOutputs({GetParam().expected}, 0);
}

// (21, 21) and (39, 39) are the first and last interior pixels of dot (1, 1), giving 0x08 in row
// 1; multiples of 20, including the outer lines at 0, 100 and 160, toggle nothing.
INSTANTIATE_TEST_SUITE_P(
    Editor, DotClicks,
    ::testing::Values(
        DotClickRow{"TopLeftDotIsBitFourOfRowZero", {Dot(0, 0)}, {0x10}},
        DotClickRow{"BottomRightDotIsBitZeroOfRowSeven", {Dot(4, 7)}, {0, 0, 0, 0, 0, 0, 0, 0x01}},
        DotClickRow{"SecondClickDarkens", {Dot(2, 2), Dot(2, 2)}, {}},
        DotClickRow{"WholeRow",
                    {Dot(0, 5), Dot(1, 5), Dot(2, 5), Dot(3, 5), Dot(4, 5)},
                    {0, 0, 0, 0, 0, 0x1F}},
        DotClickRow{"FirstPixelInsideADot", {{21, 21}}, {0, 0x08}},
        DotClickRow{"LastPixelInsideADot", {{39, 39}}, {0, 0x08}},
        DotClickRow{"VerticalGridLineHitsNothing", {{20, 30}}, {}},
        DotClickRow{"HorizontalGridLineHitsNothing", {{30, 20}}, {}},
        DotClickRow{"GridCrossingHitsNothing", {{40, 40}}, {}},
        DotClickRow{"OuterLinesHitNothing", {{0, 30}, {100, 30}, {30, 0}, {30, 160}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphPageTest, DoubleClickTogglesOnce) {
    // Dot (3, 4) ends lit as 0x02 in row 4; toggling on both clicks would leave it dark.
    driver::DoubleClick(Form1->Image3, Dot(3, 4));
    EXPECT_EQ(CgramGlyphs[0], (Rows{0, 0, 0, 0, 0x02}));
    ExpectPage({Rows{0, 0, 0, 0, 0x02}}, 0);
}

TEST_F(GlyphPageTest, PressOnOneDotReleaseOnAnotherTogglesOnlyTheSecond) {
    // Only the dot under the release, (4, 6), turns lit (0x01 in row 6); dot (0, 0), where the
    // press began, stays dark.
    driver::Press(Form1->Image3, Dot(0, 0));
    driver::Release(Form1->Image3, Dot(4, 6));
    EXPECT_EQ(CgramGlyphs[0], (Rows{0, 0, 0, 0, 0, 0, 0x01}));
    ExpectPage({Rows{0, 0, 0, 0, 0, 0, 0x01}}, 0);
}

TEST_F(GlyphPageTest, ClickTogglesWhereReleasedThoughThePointerHasMovedOn) {
    // The expected 0x08 in row 1 is the dot of the first point; the second point, dot (3, 6),
    // would have given 0x02 in row 6.
    driver::ClickWhileBusy(Form1->Image3, Dot(1, 1), Dot(3, 6));
    EXPECT_EQ(CgramGlyphs[0], (Rows{0, 0x08}));
    ExpectPage({Rows{0, 0x08}}, 0);
}

TEST_F(GlyphPageTest, ReleaseOutsideTheEditorIsNoClick) {
    driver::Press(Form1->Image3, Dot(1, 1));
    // x = 200 lies beyond the 101-pixel-wide editor, so no dot changes.
    driver::Release(Form1->Image3, {200, 30});
    EXPECT_EQ(CgramGlyphs[0], Rows{});
    ExpectPage({}, 0);
}

TEST_F(GlyphPageTest, ClickingASmallGlyphEditsThatSlot) {
    driver::Click(Form1->Image3, Dot(0, 0)); // slot 0 keeps this
    driver::Click(Form1->Image4, SmallGlyph(5));
    EXPECT_EQ(driver::ShownText(Form1->ComboBox10), "5");
    EXPECT_EQ(Form1->ComboBox10->ItemIndex(), 5);
    // Only slot 0 is named, so it keeps its 0x10 and slot 5 starts dark.
    Glyphs glyphs{Rows{0x10}};
    ExpectPage(glyphs, 5); // the editor shows slot 5, still dark
    driver::Click(Form1->Image3, Dot(4, 7));
    glyphs[5] = {0, 0, 0, 0, 0, 0, 0, 0x01};
    ExpectPage(glyphs, 5);
    Tick();
    ExpectOutputs(glyphs, 5);

    // Back to slot 0, its dot as it was.
    driver::Click(Form1->Image4, SmallGlyph(0));
    ExpectPage(glyphs, 0);
    Tick();
    ExpectOutputs(glyphs, 0);
}

TEST_F(GlyphPageTest, SmallGlyphsGridLinesAndEdgesChooseNothing) {
    driver::Click(Form1->Image4, SmallGlyph(2));
    // x = 76 is the line between cells 3 and 4, (81, 0) and (81, 28) the top and bottom lines, 0
    // and 152 the outer sides; none changes the chosen slot 2.
    for (const TPoint p :
         std::vector<TPoint>{{19 * 4, 14}, {19 * 4 + 5, 0}, {19 * 4 + 5, 28}, {0, 14}, {152, 14}}) {
        SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
        driver::Click(Form1->Image4, p);
        ExpectPage({}, 2);
        EXPECT_EQ(driver::ShownText(Form1->ComboBox10), "2");
    }
    // The first and last pixels inside a cell are that cell's.
    driver::Click(Form1->Image4, {19 * 7 + 1, 1});
    ExpectPage({}, 7);
    driver::Click(Form1->Image4, {19 * 6 + 18, 27});
    ExpectPage({}, 6);
}

TEST_F(GlyphPageTest, ChooserTakesASlotTypedOrPickedAtTheNextRefresh) {
    driver::Click(Form1->Image4, SmallGlyph(3));
    driver::Click(Form1->Image3, Dot(2, 2));
    Glyphs glyphs{};
    glyphs[3] = {0, 0, 0x04};
    // Typed text is taken up only at the next Tick, and then both the pictures and the outputs
    // follow it; slot 3 keeps dot (2, 2) as 0x04 in row 2.
    TypeInto(Form1->ComboBox10, "0");
    Tick();
    ExpectPage(glyphs, 0);
    ExpectOutputs(glyphs, 0);
    TypeInto(Form1->ComboBox10, "3");
    Tick();
    ExpectPage(glyphs, 3);
    ExpectOutputs(glyphs, 3);
    // A text that names no slot keeps the slot chosen.
    TypeInto(Form1->ComboBox10, "9");
    ASSERT_EQ(Form1->ComboBox10->ItemIndex(), -1);
    Tick();
    ExpectPage(glyphs, 3);
    ExpectOutputs(glyphs, 3);
}

// The slot the chooser shows after a paste is the one the dots go to, the
// line break copied with the digit left out.
TEST_F(GlyphPageTest, SlotPastedWithALineBreakIsTheOneEdited) {
    driver::FocusAsTab(Form1->ComboBox10);
    // The paste carries a line break after the digit; the chooser shows just "6", and dot (4, 0)
    // goes to slot 6 as 0x01 in row 0.
    driver::SetClipboard("6\n");
    driver::PressKey(Key::V, Ctrl);
    Tick();
    EXPECT_EQ(driver::ShownText(Form1->ComboBox10), "6");
    driver::Click(Form1->Image3, Dot(4, 0));
    Glyphs glyphs{};
    glyphs[6] = {0x01};
    ExpectPage(glyphs, 6);
    Tick();
    ExpectOutputs(glyphs, 6);
}

TEST_F(GlyphPageTest, ClearAndInvertChangeOnlyTheChosenGlyph) {
    // Slot 0 gets 0x10 before slot 1 is chosen, to show that clearing and inverting slot 1 leave
    // it alone.
    driver::Click(Form1->Image3, Dot(0, 0));
    driver::Click(Form1->Image4, SmallGlyph(1));
    for (const TPoint dot : {Dot(1, 0), Dot(2, 3), Dot(4, 7)})
        driver::Click(Form1->Image3, dot);
    Glyphs glyphs{Rows{0x10}, Rows{0x08, 0, 0, 0x04, 0, 0, 0, 0x01}};
    ExpectPage(glyphs, 1);

    driver::Click(Form1->Button2, {20, 10});
    // Inverting flips the five dots of each row, that is XOR with 0x1F: 0x08 gives 0x17, 0 gives
    // 0x1F, 0x04 gives 0x1B and 0x01 gives 0x1E.
    glyphs[1] = {0x17, 0x1F, 0x1F, 0x1B, 0x1F, 0x1F, 0x1F, 0x1E};
    EXPECT_EQ(CgramGlyphs[1], glyphs[1]);
    ExpectPage(glyphs, 1);
    Tick();
    ExpectOutputs(glyphs, 1);

    driver::Click(Form1->Button2, {20, 10}); // inverting twice gives the glyph back
    glyphs[1] = {0x08, 0, 0, 0x04, 0, 0, 0, 0x01};
    ExpectPage(glyphs, 1);

    driver::Click(Form1->Button1, {20, 10});
    glyphs[1] = {};
    EXPECT_EQ(CgramGlyphs[1], Rows{});
    ExpectPage(glyphs, 1);
    Tick();
    ExpectOutputs(glyphs, 1);
}

TEST_F(GlyphPageTest, KeyboardReachesEveryControlAndWorksTheButtons) {
    driver::Click(Form1->Image3, Dot(0, 0));
    // The tab order checked below is the page tabs, chooser, Clear, Invert, byte field, memo,
    // Button4, and back to the page tabs.
    driver::FocusAsTab(Form1->PageControl1);
    driver::PressKey(Key::Tab);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->ComboBox10));
    driver::Type("4"); // the chooser's whole text selected, as after Tab
    driver::PressKey(Key::Tab);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->Button1));
    driver::PressKey(Key::Tab);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->Button2));
    // The typed "4" takes effect only at this refresh, so slot 4 is expected after it.
    Tick();
    ExpectPage({Rows{0x10}}, 4);
    // Space presses the focused Invert button, lighting all of slot 4 (0x1F in every row).
    driver::PressKey(Key::Space); // inverts slot 4
    Glyphs glyphs{Rows{0x10}};
    glyphs[4] = {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};
    ExpectPage(glyphs, 4);
    driver::PressKey(Key::Tab, driver::Shift);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->Button1));
    driver::PressKey(Key::Return); // clears it
    glyphs[4] = {};
    ExpectPage(glyphs, 4);
    Tick();
    ExpectOutputs(glyphs, 4);

    // On to the outputs, and their text copied.
    driver::PressKey(Key::Tab);
    driver::PressKey(Key::Tab);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->LabeledEdit4));
    driver::PressKey(Key::C, Ctrl); // Tab selected the whole field
    EXPECT_EQ(driver::Clipboard(), "{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}");
    driver::PressKey(Key::Tab);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->Memo2));
    driver::PressKey(Key::A, Ctrl);
    driver::PressKey(Key::C, Ctrl);
    std::string copied = Array(glyphs);
    // On backends whose clipboard ends lines in CR LF each '\n' becomes "\r\n"; the search resumes
    // at at + 2, just past the inserted '\n', so it is not replaced again: "{\n" becomes "{\r\n"
    // and the next search starts at 3.
    if (driver::Backend().clipboardEndsLinesInCrLf)
        for (std::size_t at = copied.find('\n'); at != std::string::npos;
             at = copied.find('\n', at + 2))
            copied.replace(at, 1, "\r\n");
    EXPECT_EQ(driver::Clipboard(), copied);
    driver::PressKey(Key::Tab);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->Button4));
    driver::PressKey(Key::Tab);
    EXPECT_TRUE(driver::HasOwnFocus(Form1->PageControl1));
}

TEST_F(GlyphPageTest, CtrlTabTurnsFromTheHelpToThisPageAndOnToTheFirst) {
    ShowPage(2);
    driver::FocusAsTab(Form1->PageControl1);
    driver::PressKey(Key::Tab, Ctrl);
    // Ctrl+Tab from the help page reaches this page, the next one wraps to page 0, and
    // Ctrl+Shift+Tab from page 0 goes back to page 3.
    EXPECT_EQ(Form1->PageControl1->TabIndex(), 3);
    driver::PressKey(Key::Tab, Ctrl);
    EXPECT_EQ(Form1->PageControl1->TabIndex(), 0);
    driver::PressKey(Key::Tab, Ctrl | driver::Shift);
    EXPECT_EQ(Form1->PageControl1->TabIndex(), 3);
}

TEST_F(GlyphPageTest, SelectionInTheOutputsSurvivesTheRefresh) {
    driver::Click(Form1->Image3, Dot(0, 0));
    Tick();
    // The write counts are taken after the text is filled; the refresh must not write unchanged
    // text again, or the selections would be lost.
    const driver::TTextWrites edit(Form1->LabeledEdit4), memo(Form1->Memo2);
    const int editWrites = edit.Count(), memoWrites = memo.Count();
    driver::FocusAsTab(Form1->LabeledEdit4);
    // Characters 1 to 4 of "{0x10, …" are "0x10".
    driver::Select(Form1->LabeledEdit4, 1, 5);
    Tick();
    Tick();
    EXPECT_EQ(driver::SelectedText(Form1->LabeledEdit4), "0x10");
    driver::FocusAsTab(Form1->Memo2);
    driver::Select(Form1->Memo2, 7, 14);
    const driver::TSelection selection = driver::Selection(Form1->Memo2);
    const std::string selected = driver::SelectedText(Form1->Memo2);
    // The size check makes sure the memo selection really took seven characters before comparing
    // it across refreshes.
    ASSERT_EQ(selected.size(), 7u);
    Tick();
    Tick();
    EXPECT_EQ(driver::Selection(Form1->Memo2), selection);
    EXPECT_EQ(driver::SelectedText(Form1->Memo2), selected);
    EXPECT_EQ(edit.Count(), editWrites);
    EXPECT_EQ(memo.Count(), memoWrites);
}

// The array field, scrolled down to slots 4 to 7 and with part of it
// selected, stays so while the dot clicked changes its text: the user watches
// the line being drawn. Each row moves and selects by real input.
struct ArrayViewRow {
    const char* name;
    void (*moveAndSelect)();
    // Whether the caret sits at the selection's start, which decides which end Shift+Right moves.
    bool caretAtTheStart; // of the selection
};

void PressTimes(int times, Key key, unsigned modifiers = driver::NoModifier) {
    for (int i = 0; i < times; ++i)
        driver::PressKey(key, modifiers);
}

// The first row selects forwards from the memo's start with two Shift+Down, then scrolls down with
// the wheel; the second goes to slot 7's line and selects six characters leftwards from its end.
const ArrayViewRow ArrayViewRows[] = {
    // Slot 0's line selected, then the view wheeled down past the caret.
    {"WheeledAwayFromTheSelection",
     [] {
         PressTimes(2, Key::Down, driver::Shift);
         driver::Wheel(Form1->Memo2, {150, 40}, -2);
     },
     false},
    // The end of slot 7's line selected from its end, leftwards: the view
    // follows the caret down and to the right.
    {"SelectedBackwardsAtTheRightOfSlotSeven",
     [] {
         driver::PressKey(Key::End, Ctrl);
         driver::PressKey(Key::Up);
         driver::PressKey(Key::End);
         PressTimes(6, Key::Left, driver::Shift);
     },
     true},
};

// Lets gtest print a row by its name rather than as raw bytes, since a row holds a function
// pointer.
void PrintTo(const ArrayViewRow& row, std::ostream* out) {
    *out << row.name;
}

class ArrayView : public GlyphPageTest, public ::testing::WithParamInterface<ArrayViewRow> {};

TEST_P(ArrayView, KeepsItsScrollAndSelectionWhenADotChangesTheText) {
    Tick();
    driver::Click(Form1->Memo2, {5, 5});
    GetParam().moveAndSelect();
    driver::Settle();
    const driver::TViewStart view = driver::ShownViewStart(Form1->Memo2);
    const driver::TSelection selection = driver::Selection(Form1->Memo2);
    // Without a real scroll the test would prove nothing, so it stops here if the view has not
    // moved down.
    ASSERT_GE(view.line, 3) << "scrolled down towards slots 4 to 7";
    ASSERT_LT(selection.start, selection.end);

    driver::Click(Form1->Image3, Dot(0, 0));
    Tick();
    // Slot 0's line changes from 0x00 to 0x10 but keeps its length, as every byte is written as
    // four characters, so the same view and selection offsets are expected afterwards.
    ASSERT_EQ(driver::ShownText(Form1->Memo2), Array({Rows{0x10}})) << "the text changed";
    driver::Settle();
    EXPECT_EQ(driver::ShownViewStart(Form1->Memo2), view);
    EXPECT_EQ(driver::Selection(Form1->Memo2), selection);
    // The caret stays at the end of the selection it was at: Shift+Right
    // moves that end.
    driver::PressKey(Key::Right, driver::Shift);
    const driver::TSelection moved = driver::Selection(Form1->Memo2);
    // A caret at the start moves the start: a selection of (10, 16) becomes (11, 16); a caret at
    // the end gives (10, 17).
    if (GetParam().caretAtTheStart)
        EXPECT_EQ(moved, (driver::TSelection{selection.start + 1, selection.end}));
    else
        EXPECT_EQ(moved, (driver::TSelection{selection.start, selection.end + 1}));
}

INSTANTIATE_TEST_SUITE_P(GlyphPage, ArrayView, ::testing::ValuesIn(ArrayViewRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphPageTest, OutputsTakeNoInput) {
    Tick();
    // Typing, pasting, selecting all and deleting must each leave both outputs' text as it was.
    for (const TControl* output : std::vector<const TControl*>{Form1->LabeledEdit4, Form1->Memo2}) {
        const std::string shown = driver::ShownText(output);
        driver::Click(output, {5, 5});
        driver::SetClipboard("pasted");
        driver::Type("zz");
        driver::PressKey(Key::V, Ctrl);
        driver::PressKey(Key::A, Ctrl);
        driver::PressKey(Key::Delete);
        EXPECT_EQ(driver::ShownText(output), shown);
    }
}

// As on the other pages: the refresh writes only the outputs of the page shown.
TEST_F(GlyphPageTest, OutputsWaitForTheirPageAndThePicturesStayAcrossPages) {
    Tick();
    driver::Click(Form1->Image4, SmallGlyph(6));
    driver::Click(Form1->Image3, Dot(2, 4));
    ShowPage(0);
    Tick();
    // The refresh on page 0 leaves the byte field with the zeros written for slot 0 at the first
    // Tick, though slot 6 is now chosen.
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit4),
              "{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}");
    ShowPage(1);
    Tick();
    ShowPage(GlyphPage);
    Glyphs glyphs{};
    glyphs[6] = {0, 0, 0, 0, 0x04};
    // Before any refresh on this page the pictures already show slot 6 chosen and dot (2, 4) lit
    // as 0x04 in row 4.
    ExpectPage(glyphs, 6);
    Tick();
    ExpectOutputs(glyphs, 6);
}

// The fixed window holds the page: every control lies wholly on it.
TEST_F(GlyphPageTest, EveryControlLiesWithinThePage) {
    // Each control's bounds are compared against the page's width and height from 0, treating them
    // as relative to the page's top-left corner.
    const driver::TBounds page = driver::ShownBounds(Form1->TabSheet4);
    for (const TControl* control : std::vector<const TControl*>{
             Form1->Image3, Form1->Label5, Form1->ComboBox10, Form1->Button1, Form1->Button2,
             Form1->Image4, Form1->LabeledEdit4, &Form1->LabeledEdit4->EditLabel(), Form1->Memo2}) {
        const driver::TBounds shown = driver::ShownBounds(control);
        EXPECT_TRUE(driver::IsShown(control));
        EXPECT_GE(shown.left, 0);
        EXPECT_GE(shown.top, 0);
        EXPECT_LE(shown.left + shown.width, page.width);
        EXPECT_LE(shown.top + shown.height, page.height);
    }
}
