// The display window at a scale of the screen, run at each scale the
// backend is tested at (Qt's scale factors, Windows' densities): every
// caption and choice fits its control; the display is its designed picture
// with each picture pixel a square of as many device pixels as the scale
// holds whole, centred in its place; a click on any device pixel of a cell
// points at that cell, one beside the cells at none; and the window keeps
// the size that holds the largest display, its controls following a larger one.

#include "AtScale.h"
#include "DisplayPicture.h"
#include "FormFixture.h"

#include "ui/Unit2.h"

#include <string>
#include <vector>

using namespace platform;
using namespace atscale;
using namespace displaypicture;

namespace {

constexpr int LargestColumns = 40, LargestRows = 4;
constexpr int MinClientWidth = 948, MinClientHeight = 500;

class DisplayWindowAtScale : public FormTest {
public:
    void SetUp() override {
        ResetUnit2State();
        FormTest::SetUp();
        driver::ClickTab(Form1->PageControl1, 1);
        driver::Click(Form1->Button3, {10, 10});
        ASSERT_TRUE(driver::WaitFor([] { return Form2 && driver::IsActive(*Form2); }));
        Tick();
        ASSERT_EQ(driver::ShownScale(*Form2), driver::RunScale());
    }

    static void ChooseGeometry(const char* text) {
        TypeInto(Form2->ComboBox2, text);
        Tick();
    }

    static void TypeLine(int line, const std::string& utf8) {
        TypeInto(Form2->LineEdits()[static_cast<std::size_t>(line)], utf8);
        Tick();
    }

    // Where the picture's first device pixel lies in the control's place.
    static TPoint PictureOrigin(const TBitmap& picture) {
        const driver::TBounds place = driver::DevicePlace(Form2->Image1);
        return {(place.width - picture.Width * Factor()) / 2,
                (place.height - picture.Height * Factor()) / 2};
    }
};

// Every device pixel of the control's place: in the picture, the colour of the
// picture pixel whose square it lies in; in the margin, the window's own.
void ExpectShownInWholeSquares(const TBitmap& designed, TPoint origin) {
    const TBitmap shown = driver::DevicePicture(Form2->Image1);
    const int factor = Factor();
    ASSERT_GE(origin.X, 0);
    ASSERT_GE(origin.Y, 0);
    ASSERT_GE(shown.Width, designed.Width * factor);
    ASSERT_GE(shown.Height, designed.Height * factor);
    const TColor margin = driver::MarginColour(Form2->Image1);
    int wrong = 0;
    for (int y = 0; y < shown.Height; ++y)
        for (int x = 0; x < shown.Width; ++x) {
            const int px = x - origin.X, py = y - origin.Y;
            const bool inside = px >= 0 && py >= 0 && designed.Contains(px / factor, py / factor);
            const TColor wanted = inside ? designed.Pixel(px / factor, py / factor) : margin;
            if (shown.Pixel(x, y) != wanted && ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << ", " << y << " shows " << std::hex
                              << shown.Pixel(x, y) << " for " << wanted
                              << (inside ? " in the picture" : " in the margin");
        }
    EXPECT_EQ(wrong, 0) << "scale " << driver::RunScale();
}

} // namespace

TEST_F(DisplayWindowAtScale, EveryCaptionAndChoiceFitsItsControl) {
    // The largest display, a cell of its second controller pointed at: the
    // longest read-out.
    driver::ChooseFromList(Form2->ComboBox1, 1);
    ChooseGeometry("40x4");
    TypeLine(3, "Ж");
    const TBitmap picture = ExpectedDisplay(LargestColumns, LargestRows, {});
    const TPoint origin = PictureOrigin(picture);
    const TPoint cell = CellCentre(3, 0);
    driver::ClickAtDevicePixel(Form2->Image1,
                               {origin.X + cell.X * Factor(), origin.Y + cell.Y * Factor()});
    ASSERT_EQ(driver::ShownText(Form2->Label3),
              "строка 4, столбец 1, контроллер E2: адрес 0x40, код 0x08 (знакоместо 0), «Ж»");
    const std::vector<driver::TFit> fits = driver::ShownFits(*Form2);
    EXPECT_GE(fits.size(), 15u) << "the labels, the fields' captions and the choices";
    for (const driver::TFit& fit : fits)
        EXPECT_GE(fit.room, fit.needed)
            << fit.what << " does not fit, scale " << driver::RunScale();
}

struct PreviewRow {
    const char* name;
    int rom; // the chooser's item
    const char* geometry;
    int columns, rows;
    int line;
    const char* text;
    std::vector<TDrawnCell> cells;
};

void PrintTo(const PreviewRow& row, std::ostream* out) {
    *out << row.name;
}

class DisplayPreviewAtScale : public DisplayWindowAtScale,
                              public ::testing::WithParamInterface<PreviewRow> {};

TEST_P(DisplayPreviewAtScale, ShowsEachPicturePixelAsAWholeSquareCentredInItsPlace) {
    const PreviewRow& row = GetParam();
    if (row.rom != 0)
        driver::ChooseFromList(Form2->ComboBox1, row.rom);
    ChooseGeometry(row.geometry);
    TypeLine(row.line, row.text);
    const TBitmap designed = ExpectedDisplay(row.columns, row.rows, row.cells);
    ExpectShownInWholeSquares(designed, PictureOrigin(designed));
}

INSTANTIATE_TEST_SUITE_P(
    Display, DisplayPreviewAtScale,
    ::testing::Values(
        PreviewRow{"DeOnTheSecondLineOf16x2", 0, "16x2", 16, 2, 1, "Д", {{1, 0, &De}}},
        PreviewRow{
            "ZheFromASlotOnTheFourthLineOf40x4OnA00", 1, "40x4", 40, 4, 3, "   Ж", {{3, 3, &Zhe}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The read-out names the cell whose dots lie under the device pixel clicked:
// every device pixel of a cell's first and last picture pixels; none beside
// its last dot, between the cells, nor in the margin around the picture.
TEST_F(DisplayWindowAtScale, ClickOnAnyDevicePixelOfACellPointsAtThatCell) {
    ChooseGeometry("40x4");
    const int factor = Factor();
    const TPoint origin = PictureOrigin(ExpectedDisplay(LargestColumns, LargestRows, {}));
    const auto click = [&](TPoint pixel, int dx, int dy) {
        driver::ClickAtDevicePixel(
            Form2->Image1, {origin.X + pixel.X * factor + dx, origin.Y + pixel.Y * factor + dy});
        return driver::ShownText(Form2->Label3);
    };
    const struct {
        int row, column;
        const char* place;
    } cells[] = {{0, 0, "строка 1, столбец 1,"},
                 {3, 39, "строка 4, столбец 40,"},
                 {1, 17, "строка 2, столбец 18,"}};
    for (const auto& cell : cells) {
        const TPoint first = CellCorner(cell.row, cell.column);
        const TPoint last{first.X + CellWidth - 1, first.Y + CellHeight - 1};
        for (const TPoint pixel : {first, last})
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    EXPECT_EQ(click(pixel, dx, dy).rfind(cell.place, 0), 0u)
                        << "picture pixel " << pixel.X << ", " << pixel.Y << " + " << dx << ", "
                        << dy << " (device) of the cell " << cell.place << " scale "
                        << driver::RunScale();
        // Just beside the last dot: between this cell and the next, or the glass's edge.
        const std::string pointed = driver::ShownText(Form2->Label3);
        EXPECT_EQ(click({last.X + 1, last.Y}, 0, 0), pointed);
        EXPECT_EQ(click({last.X, last.Y + 1}, factor - 1, 0), pointed);
    }
    const std::string pointed = driver::ShownText(Form2->Label3);
    if (origin.X > 0) {
        EXPECT_EQ(click({0, CellCentre(0, 0).Y}, -1, 0), pointed) << "the margin at the left";
    }
    if (origin.Y > 0) {
        EXPECT_EQ(click(CellCentre(0, 0), 0, -1 - CellCentre(0, 0).Y * factor), pointed)
            << "the margin at the top";
    }
}

// Asked for less than the largest display needs, the window keeps the size
// that holds it; asked for more, it takes it, and the outputs grow into it.
TEST_F(DisplayWindowAtScale, KeepsTheSizeThatHoldsTheLargestDisplayAndGrowsAsAsked) {
    ChooseGeometry("40x4");
    driver::AskForSize(*Form2, ToDriver(400), ToDriver(300));
    EXPECT_EQ(Form2->ClientWidth(), MinClientWidth);
    EXPECT_EQ(Form2->ClientHeight(), MinClientHeight);
    driver::TBounds client = driver::DevicePlace(Form2);
    EXPECT_EQ(client.width, ToDevice(MinClientWidth));
    EXPECT_EQ(client.height, ToDevice(MinClientHeight));
    const driver::TBounds image = driver::DevicePlace(Form2->Image1);
    const TBitmap largest = ExpectedDisplay(LargestColumns, LargestRows, {});
    EXPECT_GE(image.width, largest.Width * Factor());
    EXPECT_LE(image.left + image.width, client.width);

    // Within the test's screen at every scale.
    driver::AskForSize(*Form2, ToDriver(1000), ToDriver(580));
    EXPECT_EQ(Form2->ClientWidth(), 1000);
    EXPECT_EQ(Form2->ClientHeight(), 580);
    client = driver::DevicePlace(Form2);
    EXPECT_EQ(client.width, ToDevice(1000));
    EXPECT_EQ(client.height, ToDevice(580));
    // The outputs reach to 8 designed pixels from the right and the bottom.
    for (const TControl* memo :
         {static_cast<TControl*>(Form2->Memo2), static_cast<TControl*>(Form2->Memo3)}) {
        const driver::TBounds place = driver::DevicePlace(memo);
        EXPECT_EQ(place.top + place.height, ToDevice(580 - 8));
    }
    const driver::TBounds right = driver::DevicePlace(Form2->Memo3);
    EXPECT_EQ(right.left + right.width, ToDevice(1000 - 8));
    const TBitmap designed = ExpectedDisplay(LargestColumns, LargestRows, {});
    ExpectShownInWholeSquares(designed, PictureOrigin(designed));
}
