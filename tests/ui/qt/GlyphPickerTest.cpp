// The extra-glyph picture: a click frames the glyph in red and shows its code.

#include "QtFormFixture.h"
#include "platform/qt/NativeWidget.h"

#include <string>

using platform::qt::WidgetOf;

namespace {

// The glyph picture with the red outline of the frame from (x0, y0) to (x1, y1),
// both ends included.
QImage ExpectedPicker(const core::TGlyphFrame& frame) {
    // Starts from the glyph table's own picture, with every pixel forced opaque so the image holds
    // plain RGB32 colours.
    const core::TGlyphPicture glyphs = core::TExtraGlyphTable::GlyphPicture();
    QImage picture(core::TGlyphPicture::Width, core::TGlyphPicture::Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xFF000000u | glyphs.Pixel(x, y));
    // A frame whose x1 and y1 are both zero means nothing is framed, as after a first click on a
    // grid line, so the bare picture is expected.
    if (frame.x1 == 0 && frame.y1 == 0)
        return picture;
    for (int x = frame.x0; x <= frame.x1; ++x) {
        picture.setPixel(x, frame.y0, qRgb(255, 0, 0));
        picture.setPixel(x, frame.y1, qRgb(255, 0, 0));
    }
    for (int y = frame.y0; y <= frame.y1; ++y) {
        picture.setPixel(frame.x0, y, qRgb(255, 0, 0));
        picture.setPixel(frame.x1, y, qRgb(255, 0, 0));
    }
    return picture;
}

void ExpectShownPicker(const core::TGlyphFrame& frame) {
    const QImage shown =
        WidgetOf(Form1->Image2)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = ExpectedPicker(frame);
    ASSERT_EQ(shown.size(), expected.size());
    int red = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Alpha is masked off on both sides, so only the colour has to match at each pixel.
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF)
                << "at " << x << "," << y;
            red += (shown.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        }
    // For a frame spanning 0..19 by 0..25, which is 20 by 26 pixels, the outline holds 2·20 + 2·26
    // − 4 = 88 red pixels, counting each corner once.
    const bool framed = frame.x1 != 0 || frame.y1 != 0;
    EXPECT_EQ(red, framed ? 88 : 0) << "an outline 20 by 26 pixels";
}

struct PickRow {
    const char* name;
    std::vector<QPoint> clicks;
    QString code;
    core::TGlyphFrame frame;
};

class GlyphPicks : public QtFormTest, public ::testing::WithParamInterface<PickRow> {};

} // namespace

// The clicks land in order, so the last one in a cell decides. The code is read from the Qt line
// edit, the frame from GlyphTable, and the grabbed pixels are then checked against that frame.
TEST_P(GlyphPicks, FrameTheGlyphAndShowItsCode) {
    ShowPage(1);
    for (QPoint p : GetParam().clicks)
        ClickAt(Form1->Image2, p);
    EXPECT_EQ(LineEdit(Form1->Edit1)->text(), GetParam().code);
    const core::TGlyphFrame frame = GlyphTable.Frame();
    const core::TGlyphFrame& expected = GetParam().frame;
    EXPECT_EQ((std::array{frame.x0, frame.x1, frame.y0, frame.y1}),
              (std::array{expected.x0, expected.x1, expected.y0, expected.y1}));
    ExpectShownPicker(expected);
}

// Cells step 19 pixels across and 25 down with shared borders. For example, (30, 60) falls in x
// 19..38, y 50..75, while a click on a border such as x 19 or the outer x 114 keeps the earlier
// choice.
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

// Press and release are posted at (10, 10) before the pointer moves to (105, 120). The pick must
// therefore come from the release event's position, cell 0, and not from the later pointer.
TEST_F(QtFormTest, ClickPicksTheGlyphWhereReleasedThoughThePointerHasMovedOn) {
    ShowPage(1);
    // Released on cell 0, the pointer then on cell 29.
    ClickWhileBusy(Form1->Image2, {10, 10}, {105, 120});
    EXPECT_EQ(LineEdit(Form1->Edit1)->text(), " 0x7B");
    ExpectShownPicker({0, 19, 0, 25});
}

TEST_F(QtFormTest, RefreshLeavesTheGlyphCodeAndFrameAlone) {
    ShowPage(1);
    ClickAt(Form1->Image2, {30, 60});
    for (int page : {1, 0, 2, 1}) {
        ShowPage(page);
        Tick();
    }
    EXPECT_EQ(LineEdit(Form1->Edit1)->text(), " 0xD3");
    ExpectShownPicker({19, 38, 50, 75});
}
