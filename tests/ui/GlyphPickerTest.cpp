// The extra-glyph picture: a click frames the glyph in red and shows its code,
// as the toolkit shows it.

#include "FormFixture.h"

#include <array>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The glyph picture with the red outline of the frame from (x0, y0) to (x1, y1),
// both ends included; no outline for the empty frame.
TBitmap ExpectedPicker(const core::TGlyphFrame& frame) {
    // The expected picture starts as a copy of the glyph table's own picture, set pixel by pixel
    // onto a bitmap of the same size.
    const core::TGlyphPicture glyphs = core::TExtraGlyphTable::GlyphPicture();
    TBitmap picture = TBitmap::Filled(core::TGlyphPicture::Width, core::TGlyphPicture::Height, 0);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.SetPixel(x, y, glyphs.Pixel(x, y));
    // A frame whose x1 and y1 are both 0 counts as empty, so {0, 0, 0, 0} gives back the bare
    // glyph picture.
    if (frame.x1 == 0 && frame.y1 == 0)
        return picture;
    // The top and bottom rows run from x0 to x1 inclusive, and the columns below run from y0 to
    // y1, so each corner is painted twice.
    for (int x = frame.x0; x <= frame.x1; ++x) {
        picture.SetPixel(x, frame.y0, clRed);
        picture.SetPixel(x, frame.y1, clRed);
    }
    for (int y = frame.y0; y <= frame.y1; ++y) {
        picture.SetPixel(frame.x0, y, clRed);
        picture.SetPixel(frame.x1, y, clRed);
    }
    return picture;
}

void ExpectShownPicker(const core::TGlyphFrame& frame) {
    const TBitmap shown = driver::Picture(Form1->Image2);
    const TBitmap expected = ExpectedPicker(frame);
    ASSERT_EQ(shown.Width, expected.Width);
    ASSERT_EQ(shown.Height, expected.Height);
    int red = 0;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x) {
            // ASSERT ends the helper at the first differing pixel, so a mismatch reports one
            // failure with its place rather than one per pixel.
            ASSERT_EQ(shown.Pixel(x, y), expected.Pixel(x, y)) << "at " << x << "," << y;
            red += shown.Pixel(x, y) == clRed ? 1 : 0;
        }
    const bool framed = frame.x1 != 0 || frame.y1 != 0;
    // For {0, 19, 0, 25} the outline is 20 by 26, giving 2×20 + 2×26 − 4 shared corners = 88 red
    // pixels. Every pixel has already matched, so this count also needs the glyph picture itself
    // to hold no red.
    EXPECT_EQ(red, framed ? 88 : 0) << "an outline 20 by 26 pixels";
}

// The clicks land on Image2 in order. code is Edit1's expected text, and frame is the table's
// expected frame after the last click.
struct PickRow {
    const char* name;
    std::vector<TPoint> clicks;
    const char* code;
    core::TGlyphFrame frame;
};

class GlyphPicks : public FormTest, public ::testing::WithParamInterface<PickRow> {};

} // namespace

TEST_F(FormTest, GlyphPictureIsShownAsItIsBuilt) {
    ShowPage(1);
    // Before any click the frame is empty, so the shown picture must equal the glyph picture with
    // no red in it.
    ExpectShownPicker({0, 0, 0, 0});
}

TEST_P(GlyphPicks, FrameTheGlyphAndShowItsCode) {
    ShowPage(1);
    for (TPoint p : GetParam().clicks)
        driver::Click(Form1->Image2, p);
    EXPECT_EQ(driver::ShownText(Form1->Edit1), GetParam().code);
    const core::TGlyphFrame frame = GlyphTable.Frame();
    const core::TGlyphFrame& expected = GetParam().frame;
    // Comparing the coordinates as arrays makes a failure print all four at once.
    EXPECT_EQ((std::array{frame.x0, frame.x1, frame.y0, frame.y1}),
              (std::array{expected.x0, expected.x1, expected.y0, expected.y1}));
    ExpectShownPicker(expected);
}

// Cell edges fall at x 0, 19, 38… and at y 0, 25, 50…. After three neighbouring picks the red
// count must still be 88, so earlier outlines have to be gone even where they shared an edge with
// the last one.
INSTANTIATE_TEST_SUITE_P(
    Picker, GlyphPicks,
    ::testing::Values(
        PickRow{"TopLeftGlyph", {{10, 10}}, " 0x7B", {0, 19, 0, 25}},
        PickRow{"BottomRightGlyph", {{105, 120}}, " 0xFF", {95, 114, 100, 125}},
        PickRow{"RowTwoColumnOne", {{30, 60}}, " 0xD3", {19, 38, 50, 75}},
        PickRow{"AnotherGlyphMovesTheFrame", {{10, 10}, {105, 120}}, " 0xFF", {95, 114, 100, 125}},
        PickRow{"NeighbourSharingABorderLeavesNoRed",
                {{30, 60}, {50, 60}, {30, 85}},
                " 0xDB",
                {19, 38, 75, 100}},
        PickRow{"GridLineKeepsThePreviousChoice", {{30, 60}, {19, 10}}, " 0xD3", {19, 38, 50, 75}},
        PickRow{
            "OuterBorderKeepsThePreviousChoice", {{30, 60}, {114, 60}}, " 0xD3", {19, 38, 50, 75}},
        PickRow{"FirstClickOnAGridLineShowsCellZeroUnframed", {{19, 10}}, " 0x7B", {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ClickPicksTheGlyphWhereReleasedThoughThePointerHasMovedOn) {
    ShowPage(1);
    // Released on cell 0, the pointer then on cell 29.
    driver::ClickWhileBusy(Form1->Image2, {10, 10}, {105, 120});
    EXPECT_EQ(driver::ShownText(Form1->Edit1), " 0x7B");
    ExpectShownPicker({0, 19, 0, 25});
}

TEST_F(FormTest, RefreshLeavesTheGlyphCodeAndFrameAlone) {
    ShowPage(1);
    driver::Click(Form1->Image2, {30, 60});
    // Each page change is followed by a tick, and the sequence ends on page 1, so Image2 and Edit1
    // are read while their own page is shown.
    for (int page : {1, 0, 2, 1}) {
        ShowPage(page);
        Tick();
    }
    EXPECT_EQ(driver::ShownText(Form1->Edit1), " 0xD3");
    ExpectShownPicker({19, 38, 50, 75});
}
