// The window at a scale of the screen (--scale=S, 1.5 unless given; CTest
// runs these at 1.25, 1.5, 1.75 and 2): every picture is shown with each of
// its pixels a square of as many device pixels as the scale holds whole (1 up
// to 2, then 2), centred in the control's place, the page showing in the
// margin; a click acts on the picture pixel drawn under it and none in the
// margin; and the window lies on the screen.

#include "../FormFixture.h"

#include "platform/Application.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using platform::TBitmap;
using platform::TColor;
using platform::TImage;
using platform::TPoint;
using platform::qt::WidgetOf;

namespace {

qreal Scale() {
    return WidgetOf(Form1)->devicePixelRatioF();
}

// Device pixels to a side of a picture pixel at each scale the tests run at.
struct FactorRow {
    const char* option; // the scale as --scale= gives it
    qreal scale;
    int factor;
};
constexpr FactorRow Factors[] = {
    {"1.25", 1.25, 1},
    {"1.5", 1.5, 1},
    {"1.75", 1.75, 1},
    {"2", 2, 2},
};

int Factor() {
    for (const FactorRow& row : Factors)
        if (std::abs(Scale() - row.scale) < 1e-9)
            return row.factor;
    ADD_FAILURE() << "no factor known for the scale " << Scale();
    return 1;
}

// What the window shows, in device pixels: drawn as for the screen. (The
// offscreen screen's own grab gives the window's logical size only.)
QImage OnScreen() {
    QWidget* window = WidgetOf(Form1);
    return window->grab().toImage();
}

TColor ColourOf(QRgb pixel) {
    return platform::RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Where a picture's pixels lie in the window's device pixels.
struct Shown {
    QRect place;   // the control's device pixels: each edge where it rounds to
    int factor;    // device pixels to a side of a picture pixel
    QPoint origin; // the picture's first device pixel

    // The device pixel at the top-left of a picture pixel's square.
    QPoint Of(TPoint pixel) const { return origin + QPoint(pixel.X, pixel.Y) * factor; }
    bool InPicture(QPoint device, QSize picture) const {
        return QRect(origin, picture * factor).contains(device);
    }
};

Shown ShownAtThisScale(const TImage* image) {
    QWidget* widget = WidgetOf(image);
    const QPointF corner = widget->mapTo(widget->window(), QPoint(0, 0));
    const QPoint first = (corner * Scale()).toPoint();
    const QPoint end = ((corner + QPointF(widget->width(), widget->height())) * Scale()).toPoint();
    const QRect place(first, end - QPoint(1, 1));
    const int factor = Factor();
    const QSize margin = place.size() - widget->size() * factor;
    return {place, factor, first + QPoint(margin.width() / 2, margin.height() / 2)};
}

// A click at a device pixel of the window, with the point the X server
// gives Qt for it: the pixel's corner divided by the scale.
void ClickAtDevicePixel(const TImage* on, QPoint device) {
    QWidget* image = WidgetOf(on);
    const QPointF scene = QPointF(device) / Scale();
    const QPointF local = scene - QPointF(image->mapTo(image->window(), QPoint(0, 0)));
    const QPointF global = QPointF(WidgetOf(Form1)->mapToGlobal(QPoint(0, 0))) + scene;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, scene, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(image, &event);
    }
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
// square it lies in; in the margin, the page's colour beside the control. The
// picture as designed is the control's bitmap, which the window shows pixel
// for pixel at a scale of 1.
void ExpectShownScaledAndCentred(const TImage* image) {
    const TBitmap* designed = image->Picture();
    ASSERT_NE(designed, nullptr);
    const QSize size(designed->Width, designed->Height);
    ASSERT_EQ(size, WidgetOf(image)->size()) << "each picture fills its control";
    const QImage screen = OnScreen();
    ASSERT_EQ(screen.width(), qRound(WidgetOf(Form1)->width() * Scale()));
    const Shown shown = ShownAtThisScale(image);
    const QRect picture(shown.origin, size * shown.factor);
    ASSERT_TRUE(shown.place.contains(picture));
    // The page just right of the control, at its middle row.
    const QRgb page = screen.pixel(shown.place.right() + 1, shown.place.center().y());
    SCOPED_TRACE("scale " + std::to_string(Scale()));
    for (int y = shown.place.top(); y <= shown.place.bottom(); ++y)
        for (int x = shown.place.left(); x <= shown.place.right(); ++x) {
            const QPoint in = QPoint(x, y) - shown.origin;
            const TColor expected = picture.contains(x, y) ? designed->Pixel(in.x() / shown.factor,
                                                                             in.y() / shown.factor)
                                                           : ColourOf(page);
            ASSERT_EQ(ColourOf(screen.pixel(x, y)), expected)
                << "device pixel " << x << "," << y
                << (picture.contains(x, y) ? " in the picture" : " in the margin");
        }
}

class ScaledPicture : public FormTest, public ::testing::WithParamInterface<PictureRow> {
protected:
    TImage* Image() const { return Form1->*GetParam().image; }
};

// The device pixels of the window along a line through the digit's picture,
// with the colour each shows.
struct DevicePixel {
    QPoint at;
    QRgb colour;
};

class ScaledWindow : public FormTest {
protected:
    // The device pixels of picture pixels `from` to `to` (both shown whole),
    // along a row (horizontal) or a column through the middle of picture
    // pixel `across`, and one device pixel more at each end.
    std::vector<DevicePixel> Line(bool horizontal, int across, int from, int to) {
        const QImage screen = OnScreen();
        const Shown shown = ShownAtThisScale(Form1->Image1);
        const QPoint first = shown.Of(horizontal ? TPoint{from, across} : TPoint{across, from});
        const QPoint last = shown.Of(horizontal ? TPoint{to + 1, across} : TPoint{across, to + 1});
        const QPoint middle = QPoint(shown.factor / 2, shown.factor / 2);
        std::vector<DevicePixel> line;
        for (int d = (horizontal ? first.x() : first.y()) - 1;
             d <= (horizontal ? last.x() : last.y()); ++d) {
            const QPoint at =
                horizontal ? QPoint(d, first.y() + middle.y()) : QPoint(first.x() + middle.x(), d);
            line.push_back({at, screen.pixel(at)});
        }
        return line;
    }
};

// Along a line across segment a: the device pixels of its near outline (the
// first black run) and those outside it leave a as it is; those inside and of
// its far outline (the second black run) toggle it, as the picture's own
// pixels do at a scale of 1.
void ExpectClicksFollowThePicture(const std::vector<DevicePixel>& line) {
    int blackRuns = 0;
    bool inBlack = false;
    for (const DevicePixel& pixel : line) {
        const bool black = pixel.colour == qRgb(0, 0, 0);
        if (black && !inBlack)
            ++blackRuns;
        inBlack = black;
        const bool toggles = (blackRuns == 1 && !black) || (blackRuns == 2 && black);
        const auto before = SegmentState[0];
        ClickAtDevicePixel(Form1->Image1, pixel.at);
        EXPECT_EQ(SegmentState[0] != before, toggles)
            << "device pixel " << pixel.at.x() << "," << pixel.at.y() << " after " << blackRuns
            << " black runs, " << (black ? "black" : "not black") << ", scale " << Scale();
        if (blackRuns == 2 && !black)
            break; // past the far outline
    }
    EXPECT_EQ(blackRuns, 2);
}

} // namespace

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
    const QRect picture(shown.origin, WidgetOf(image)->size() * shown.factor);
    const QPoint middle = picture.center();
    std::vector<QPoint> margin;
    for (int x = shown.place.left(); x <= shown.place.right(); ++x)
        if (x < picture.left() || x > picture.right())
            margin.push_back({x, middle.y()});
    for (int y = shown.place.top(); y <= shown.place.bottom(); ++y)
        if (y < picture.top() || y > picture.bottom())
            margin.push_back({middle.x(), y});
    const bool hasMargin = picture != shown.place;
    EXPECT_EQ(hasMargin, shown.factor == 1) << "the place is whole squares at 2, wider below";
    EXPECT_EQ(margin.empty(), !hasMargin);
    for (QPoint device : margin) {
        ClickAtDevicePixel(image, device);
        EXPECT_EQ(clicks, 0) << "device pixel " << device.x() << "," << device.y();
    }
    for (QPoint device :
         {picture.topLeft(), picture.bottomRight(), QPoint(picture.left(), middle.y()),
          QPoint(picture.right(), middle.y())}) {
        // The page the handler may have left is shown again for the next click.
        ShowPage(GetParam().page);
        const int before = clicks;
        ClickAtDevicePixel(image, device);
        EXPECT_EQ(clicks, before + 1) << "device pixel " << device.x() << "," << device.y();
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
            const QPoint device = shown.Of(row.pixel) + QPoint(dx, dy);
            const auto before = SegmentState[0];
            ClickPoint = {-1, -1};
            ClickAtDevicePixel(Form1->Image1, device);
            EXPECT_EQ(ClickPoint, row.pixel) << "device pixel " << device.x() << "," << device.y();
            EXPECT_EQ(SegmentState[0] != before, row.toggles)
                << "device pixel " << device.x() << "," << device.y();
        }
}

INSTANTIATE_TEST_SUITE_P(SegmentA, ScaledOutline,
                         ::testing::Values(OutlineRow{"BesideTheLeftOutline", {25, 20}, false},
                                           OutlineRow{"LeftOutline", {26, 20}, false},
                                           OutlineRow{"FirstColumnInside", {27, 20}, true},
                                           OutlineRow{"RightOutline", {80, 20}, true},
                                           OutlineRow{"BesideTheRightOutline", {81, 20}, false},
                                           OutlineRow{"TopOutline", {50, 12}, false},
                                           OutlineRow{"BottomOutline", {50, 28}, true},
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
    ClickAtDevicePixel(Form1->Image1, shown.Of({50, 20}));
    ASSERT_EQ(SegmentState[0], 1);
    ExpectShownScaledAndCentred(Form1->Image1);
    const QImage screen = OnScreen();
    for (int dy = 0; dy < shown.factor; ++dy)
        for (int dx = 0; dx < shown.factor; ++dx) {
            const QPoint d(dx, dy);
            EXPECT_EQ(screen.pixel(shown.Of({27, 20}) + d), qRgb(0, 180, 0));
            EXPECT_EQ(screen.pixel(shown.Of({79, 13}) + d), qRgb(0, 180, 0));
            EXPECT_EQ(screen.pixel(shown.Of({26, 20}) + d), qRgb(0, 0, 0));
            EXPECT_EQ(screen.pixel(shown.Of({80, 28}) + d), qRgb(0, 0, 0));
            EXPECT_EQ(screen.pixel(shown.Of({81, 20}) + d), qRgb(255, 255, 255));
        }
}

// The whole window on the free area of the screen: at its designed place
// where it fits there, otherwise moved just enough.
TEST_F(ScaledWindow, LiesOnTheScreen) {
    QWidget* window = WidgetOf(Form1);
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    SCOPED_TRACE("area " + std::to_string(area.width()) + "x" + std::to_string(area.height()));
    if (frame.width() <= area.width())
        EXPECT_TRUE(frame.left() >= area.left() && frame.right() <= area.right()) << frame.left();
    else
        EXPECT_EQ(frame.left(), area.left());
    if (frame.height() <= area.height())
        EXPECT_TRUE(frame.top() >= area.top() && frame.bottom() <= area.bottom()) << frame.top();
    else
        EXPECT_EQ(frame.top(), area.top());
    // Moved only where it would stick out.
    EXPECT_EQ(frame.left() == 275, 275 + frame.width() <= area.right() + 1);
    EXPECT_EQ(frame.top() == 166, 166 + frame.height() <= area.bottom() + 1);
}

// The scale is the process's, fixed when the application object is made, so
// it is taken from the command line before that: run as one process, as a
// debugger or an IDE runs it, the binary tests the scale given, or 1.5, and
// never whatever scale the environment it was started from happens to set.
// (With a main of its own the driver's is not linked in.)
int main(int argc, char** argv) {
    const char* scale = "1.5";
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            scale = argv[i] + 8;
        else
            argv[kept++] = argv[i];
    argc = kept;
    argv[argc] = nullptr;
    bool known = false;
    for (const FactorRow& row : Factors)
        known = known || std::strcmp(row.option, scale) == 0;
    if (!known) {
        std::fprintf(stderr, "%s: no scale %s; --scale= takes", argv[0], scale);
        for (const FactorRow& row : Factors)
            std::fprintf(stderr, " %s", row.option);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::printf("Scale of the screen: %s (--scale=S chooses another)\n", scale);
    setenv("QT_SCALE_FACTOR", scale, 1);
    // Each of these would change the scale given or round it.
    for (const char* other : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                              "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        unsetenv(other);
    // From here on as every window test binary starts (tests/driver/qt/TestMain.cpp).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetLanguage("ru");
    return RUN_ALL_TESTS();
}
