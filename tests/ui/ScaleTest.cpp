// The main window at a scale of the screen, run at each scale the backend is
// tested at (driver::Backend().scales: Qt's scale factors, Windows'
// densities), one process each: the client area grows with the scale while
// the program reads its design; every caption and
// choice on every page fits its control; every picture is shown with each of
// its pixels a square of as many device pixels as the scale holds whole,
// centred in the control's place, the window showing in the margin; a click
// acts on the picture pixel drawn under it and none in the margin; and the
// window lies on the screen.

#include "AtScale.h"
#include "FormFixture.h"

#include <string>
#include <vector>

using platform::TBitmap;
using platform::TColor;
using platform::TImage;
using platform::TPoint;

using namespace atscale;

namespace {

constexpr TColor Black = platform::RGB(0, 0, 0), Green = platform::RGB(0, 180, 0),
                 White = platform::RGB(255, 255, 255);

// Where a picture's pixels lie in its control's device pixels.
struct Shown {
    driver::TBounds place; // the control's, in the window's device pixels
    int factor;            // device pixels to a side of a picture pixel
    TPoint origin;         // the picture's first device pixel, in the control's

    // The device pixel at the top-left of a picture pixel's square.
    TPoint Of(TPoint pixel) const {
        return {origin.X + pixel.X * factor, origin.Y + pixel.Y * factor};
    }
    bool InPicture(TPoint device, const TBitmap& picture) const {
        return device.X >= origin.X && device.Y >= origin.Y &&
               device.X < origin.X + picture.Width * factor &&
               device.Y < origin.Y + picture.Height * factor;
    }
};

Shown ShownAtThisScale(const TImage* image) {
    const driver::TBounds place = driver::DevicePlace(image);
    const int factor = Factor();
    return {place,
            factor,
            {(place.width - image->Width() * factor) / 2,
             (place.height - image->Height() * factor) / 2}};
}

// The pictures of the window, each on its page.
struct PictureRow {
    const char* name;
    TImage* TForm1::*image;
    int page;
};

const PictureRow Pictures[] = {
    {"Digit", &TForm1::Image1, 0},
    {"GlyphTable", &TForm1::Image2, 1},
    {"DotEditor", &TForm1::Image3, 3},
    {"SlotGlyphs", &TForm1::Image4, 3},
};

void PrintTo(const PictureRow& row, std::ostream* out) {
    *out << row.name;
}

// Every device pixel of the control: in the picture, the picture pixel whose
// square it lies in; in the margin, the window's colour. The picture as
// designed is the control's bitmap, which the window shows pixel for pixel
// at a scale of 1.
void ExpectShownScaledAndCentred(const TImage* image) {
    const TBitmap* designed = image->Picture();
    ASSERT_NE(designed, nullptr);
    ASSERT_EQ(designed->Width, image->Width()) << "each picture fills its control";
    ASSERT_EQ(designed->Height, image->Height()) << "each picture fills its control";
    const Shown shown = ShownAtThisScale(image);
    ASSERT_GE(shown.origin.X, 0);
    ASSERT_GE(shown.origin.Y, 0);
    const TBitmap screen = driver::DevicePicture(image);
    ASSERT_EQ(screen.Width, shown.place.width);
    ASSERT_EQ(screen.Height, shown.place.height);
    const TColor margin = driver::MarginColour(image);
    SCOPED_TRACE("scale " + std::to_string(driver::RunScale()));
    int wrong = 0;
    for (int y = 0; y < screen.Height; ++y)
        for (int x = 0; x < screen.Width; ++x) {
            const bool inside = shown.InPicture({x, y}, *designed);
            const TColor expected = inside ? designed->Pixel((x - shown.origin.X) / shown.factor,
                                                             (y - shown.origin.Y) / shown.factor)
                                           : margin;
            if (screen.Pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "device pixel " << x << "," << y << " shows " << std::hex
                              << screen.Pixel(x, y) << " for " << expected
                              << (inside ? " in the picture" : " in the margin");
        }
    EXPECT_EQ(wrong, 0);
}

class ScaledPicture : public FormTest, public ::testing::WithParamInterface<PictureRow> {
protected:
    TImage* Image() const { return Form1->*GetParam().image; }
};

// A device pixel of the digit along a line, with the colour it shows.
struct DevicePixel {
    TPoint at; // in the control's device pixels
    TColor colour;
};

class ScaledWindow : public FormTest {
protected:
    // The device pixels of picture pixels `from` to `to` (both shown whole),
    // along a row (horizontal) or a column through the middle of picture
    // pixel `across`, and one device pixel more at each end.
    static std::vector<DevicePixel> Line(bool horizontal, int across, int from, int to) {
        const TBitmap screen = driver::DevicePicture(Form1->Image1);
        const Shown shown = ShownAtThisScale(Form1->Image1);
        const TPoint first = shown.Of(horizontal ? TPoint{from, across} : TPoint{across, from});
        const TPoint last = shown.Of(horizontal ? TPoint{to + 1, across} : TPoint{across, to + 1});
        const int middle = shown.factor / 2;
        std::vector<DevicePixel> line;
        for (int d = (horizontal ? first.X : first.Y) - 1; d <= (horizontal ? last.X : last.Y);
             ++d) {
            const TPoint at =
                horizontal ? TPoint{d, first.Y + middle} : TPoint{first.X + middle, d};
            line.push_back({at, screen.Pixel(at.X, at.Y)});
        }
        return line;
    }
};

// The same clicks in another order: every fifth first, then the next
// fifth... A click within a few device pixels of the one before, and soon
// after it, would be the second half of a double-click, which the driver
// waits out (half a second on Windows); in this order few of them wait.
template <class Point> std::vector<Point> ApartInTurn(const std::vector<Point>& points) {
    constexpr std::size_t Apart = 5;
    std::vector<Point> ordered;
    for (std::size_t start = 0; start < Apart; ++start)
        for (std::size_t i = start; i < points.size(); i += Apart)
            ordered.push_back(points[i]);
    return ordered;
}

// Along a line across segment a: the device pixels of its near outline (the
// first black run) and those outside it leave a as it is; those inside and of
// its far outline (the second black run) toggle it, as the picture's own
// pixels do at a scale of 1.
void ExpectClicksFollowThePicture(const std::vector<DevicePixel>& line) {
    struct Expected {
        DevicePixel pixel;
        bool toggles;
        int blackRuns;
    };
    std::vector<Expected> clicks;
    int blackRuns = 0;
    bool inBlack = false;
    for (const DevicePixel& pixel : line) {
        const bool black = pixel.colour == Black;
        if (black && !inBlack)
            ++blackRuns;
        inBlack = black;
        clicks.push_back(
            {pixel, (blackRuns == 1 && !black) || (blackRuns == 2 && black), blackRuns});
        if (blackRuns == 2 && !black)
            break; // past the far outline
    }
    EXPECT_EQ(blackRuns, 2);
    for (const Expected& click : ApartInTurn(clicks)) {
        const auto before = SegmentState[0];
        driver::ClickAtDevicePixel(Form1->Image1, click.pixel.at);
        EXPECT_EQ(SegmentState[0] != before, click.toggles)
            << "device pixel " << click.pixel.at.X << "," << click.pixel.at.Y << " after "
            << click.blackRuns << " black runs, "
            << (click.pixel.colour == Black ? "black" : "not black") << ", scale "
            << driver::RunScale();
    }
}

} // namespace

// The toolkit reports the scale the run is for, and the client area grows
// with it; what the program reads of its window stays the design.
TEST_F(ScaledWindow, IsLaidOutAtTheScale) {
    const TScaleRow& row = Expected();
    EXPECT_EQ(driver::ShownScale(*Form1), row.scale)
        << "the program declares itself aware of the screen's density";
    const driver::TBounds client = driver::DevicePlace(Form1);
    EXPECT_EQ(client.width, row.clientWidth);
    EXPECT_EQ(client.height, row.clientHeight);
    EXPECT_EQ(Form1->ClientWidth(), 425);
    EXPECT_EQ(Form1->ClientHeight(), 225);
}

TEST_F(ScaledWindow, EveryCaptionAndChoiceFitsItsControlOnEveryPage) {
    for (int page = 0; page < 4; ++page) {
        ShowPage(page);
        const std::vector<driver::TFit> fits = driver::ShownFits(*Form1);
        EXPECT_FALSE(fits.empty());
        for (const driver::TFit& fit : fits)
            EXPECT_GE(fit.room, fit.needed) << "page " << page << ": " << fit.what
                                            << " does not fit, scale " << driver::RunScale();
    }
}

TEST_P(ScaledPicture, ShowsEachPixelAsAWholeSquareCentredInTheControl) {
    ShowPage(GetParam().page);
    ExpectShownScaledAndCentred(Image());
}

// The margin is part of the control but shows no picture pixel: a click
// there runs no handler. Clicks on the picture's first and last device
// pixels, beside the margin, do.
TEST_P(ScaledPicture, ClickInTheMarginIsNoClick) {
    ShowPage(GetParam().page);
    TImage* image = Image();
    int clicks = 0;
    image->OnClick = [&, handler = image->OnClick](platform::TObject* sender) {
        ++clicks;
        handler(sender);
    };
    const Shown shown = ShownAtThisScale(image);
    const int width = image->Width() * shown.factor, height = image->Height() * shown.factor;
    const TPoint first = shown.origin, last{first.X + width - 1, first.Y + height - 1};
    const TPoint middle{first.X + width / 2, first.Y + height / 2};
    std::vector<TPoint> margin;
    for (int x = 0; x < shown.place.width; ++x)
        if (x < first.X || x > last.X)
            margin.push_back({x, middle.Y});
    for (int y = 0; y < shown.place.height; ++y)
        if (y < first.Y || y > last.Y)
            margin.push_back({middle.X, y});
    // Only a whole scale makes the place whole squares.
    EXPECT_EQ(margin.empty(), driver::RunScale() == shown.factor);
    for (TPoint device : ApartInTurn(margin)) {
        driver::ClickAtDevicePixel(image, device);
        EXPECT_EQ(clicks, 0) << "device pixel " << device.X << "," << device.Y;
    }
    for (TPoint device : {first, last, TPoint{first.X, middle.Y}, TPoint{last.X, middle.Y}}) {
        // The page the handler may have left is shown again for the next click.
        ShowPage(GetParam().page);
        const int before = clicks;
        ClickPoint = {-1000, -1000};
        driver::ClickAtDevicePixel(image, device);
        EXPECT_EQ(clicks, before + 1) << "device pixel " << device.X << "," << device.Y;
        if (device.X == first.X) {
            EXPECT_EQ(ClickPoint.X, 0) << "device pixel " << device.X << "," << device.Y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ScaledPicture, ::testing::ValuesIn(Pictures),
                         [](const auto& info) { return std::string(info.param.name); });

// Every device pixel of a picture pixel of segment a's outlines, and beside
// them, acts as that picture pixel does at a scale of 1: the handler finds
// the very pixel, and the near outline leaves a as it is, the far one and
// the inside toggle it.
struct OutlineRow {
    const char* name;
    TPoint pixel;
    bool toggles;
};

void PrintTo(const OutlineRow& row, std::ostream* out) {
    *out << row.name;
}

class ScaledOutline : public FormTest, public ::testing::WithParamInterface<OutlineRow> {};

TEST_P(ScaledOutline, EveryDevicePixelOfThePictureActsAsThePixel) {
    const OutlineRow& row = GetParam();
    const Shown shown = ShownAtThisScale(Form1->Image1);
    for (int dy = 0; dy < shown.factor; ++dy)
        for (int dx = 0; dx < shown.factor; ++dx) {
            const TPoint device{shown.Of(row.pixel).X + dx, shown.Of(row.pixel).Y + dy};
            const auto before = SegmentState[0];
            ClickPoint = {-1, -1};
            driver::ClickAtDevicePixel(Form1->Image1, device);
            EXPECT_EQ(ClickPoint, row.pixel) << "device pixel " << device.X << "," << device.Y;
            EXPECT_EQ(SegmentState[0] != before, row.toggles)
                << "device pixel " << device.X << "," << device.Y;
        }
}

INSTANTIATE_TEST_SUITE_P(SegmentA, ScaledOutline,
                         ::testing::Values(OutlineRow{"BesideTheLeftOutline", {25, 20}, false},
                                           OutlineRow{"LeftOutline", {26, 20}, false},
                                           OutlineRow{"FirstColumnInside", {27, 20}, true},
                                           OutlineRow{"FirstRowInside", {50, 13}, true},
                                           OutlineRow{"RightOutline", {80, 20}, true},
                                           OutlineRow{"BesideTheRightOutline", {81, 20}, false},
                                           OutlineRow{"TopOutline", {50, 12}, false},
                                           OutlineRow{"BottomOutline", {50, 28}, true},
                                           OutlineRow{"BottomRightCorner", {80, 28}, true},
                                           OutlineRow{"BelowTheBottomOutline", {50, 29}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The row through the middle of a, from x = 20 to 86: the left outline at
// x = 26 is no part of it, the right one at x = 80 is.
TEST_F(ScaledWindow, ClickAcrossSegmentAActsOnThePixelDrawnUnderIt) {
    ExpectClicksFollowThePicture(Line(true, 20, 20, 86));
}

// The column through the middle of a, from y = 6 to 31 (f starts below, at
// x = 4 to 20): the top outline at y = 12 is no part of it, the bottom one at y = 28 is.
TEST_F(ScaledWindow, ClickDownSegmentAActsOnThePixelDrawnUnderIt) {
    ExpectClicksFollowThePicture(Line(false, 50, 6, 31));
}

// Lit, a is drawn anew at the scale as it was drawn first: the whole digit
// scaled and centred again, a's squares green between its black outlines.
TEST_F(ScaledWindow, LitSegmentIsDrawnAnewAtTheScale) {
    const Shown shown = ShownAtThisScale(Form1->Image1);
    driver::ClickAtDevicePixel(Form1->Image1, shown.Of({50, 20}));
    ASSERT_EQ(SegmentState[0], 1);
    ExpectShownScaledAndCentred(Form1->Image1);
    const TBitmap screen = driver::DevicePicture(Form1->Image1);
    const auto at = [&](TPoint pixel, int dx, int dy) {
        return screen.Pixel(shown.Of(pixel).X + dx, shown.Of(pixel).Y + dy);
    };
    for (int dy = 0; dy < shown.factor; ++dy)
        for (int dx = 0; dx < shown.factor; ++dx) {
            EXPECT_EQ(at({27, 20}, dx, dy), Green);
            EXPECT_EQ(at({79, 13}, dx, dy), Green);
            EXPECT_EQ(at({26, 20}, dx, dy), Black);
            EXPECT_EQ(at({80, 28}, dx, dy), Black);
            EXPECT_EQ(at({81, 20}, dx, dy), White);
        }
}

// The whole window on the free area of the screen: at its designed place
// where it fits there, otherwise moved just enough.
TEST_F(ScaledWindow, LiesOnTheScreen) {
    const driver::TBounds area = driver::WorkArea(*Form1);
    const driver::TBounds frame = driver::ShownFrame(*Form1);
    SCOPED_TRACE("area " + std::to_string(area.width) + "x" + std::to_string(area.height));
    const int areaRight = area.left + area.width, areaBottom = area.top + area.height;
    if (frame.width <= area.width)
        EXPECT_TRUE(frame.left >= area.left && frame.left + frame.width <= areaRight) << frame.left;
    else
        EXPECT_EQ(frame.left, area.left);
    if (frame.height <= area.height)
        EXPECT_TRUE(frame.top >= area.top && frame.top + frame.height <= areaBottom) << frame.top;
    else
        EXPECT_EQ(frame.top, area.top);
    // Moved only where it would stick out.
    if (!driver::Backend().designedPlaceOnTheScreen)
        return;
    EXPECT_EQ(frame.left == 275, 275 + frame.width <= areaRight);
    EXPECT_EQ(frame.top == 166, 166 + frame.height <= areaBottom);
}
