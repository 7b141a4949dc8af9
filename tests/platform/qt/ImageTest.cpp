// TImage: its bitmap as the widget shows it, and its click rule.

#include "QtShownForm.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/qt/NativeWidget.h"

#include <QImage>
#include <QLabel>
#include <QWindow>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

// Places a 40 x 30 image at (10, 20) over a 100 x 100 label, then raises the image so mouse events
// at its pixels reach it rather than the label. The label is placed second, which
// ClickHandlerRunsThroughDispatch relies on when it fetches it as form->Components(1).
class Image : public QtShownForm {
protected:
    void SetUp() override {
        image = Place<TImage>(10, 20, 40, 30);
        Place<TLabel>(0, 0, 100, 100)->SetCaption("under"); // something else in the window
        WidgetOf(image)->raise();
        ShowActive();
    }

    // Renders the widget as it would paint on screen. RGB32 makes every pixel 0xFF in its top
    // byte, so callers mask with 0xFFFFFF to compare only the colour bits with a canvas value.
    QImage Grab() const {
        return WidgetOf(image)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The widget shows the canvas's pixels over the whole `width` x `height`, from its
    // top-left corner.
    void ExpectShowsCanvas(int width, int height) {
        const QImage shown = Grab();
        // These guards keep pixel() inside the grabbed image; a failed ASSERT here returns from
        // this helper only, not from the test.
        ASSERT_GE(shown.width(), width);
        ASSERT_GE(shown.height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
                // ASSERT stops at the first wrong pixel, so a bad picture reports one failure
                // instead of up to width x height of them.
                ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, image->Canvas().Pixel(x, y));
            }
    }

    TImage* image = nullptr;
};

} // namespace

TEST_F(Image, FirstCanvasUseMakesAWhiteBitmapOfTheControlsSize) {
    EXPECT_FALSE(image->HasPicture());
    TCanvas& canvas = image->Canvas();
    EXPECT_TRUE(image->HasPicture());
    EXPECT_EQ(&image->Canvas(), &canvas);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), clWhite) << x << "," << y;
    // The bitmap ends at the control's edge: drawing there is clipped.
    canvas.Rectangle(0, 0, 41, 31);
    // The rectangle's right and bottom edges, 41 and 31, fall outside the 40 x 30 bitmap. So (39,
    // 29) lies inside the fill and holds the brush colour, while (0, 0) is on the drawn left and
    // top edge.
    EXPECT_EQ(canvas.Pixel(39, 29), canvas.Brush.Color);
    EXPECT_EQ(canvas.Pixel(0, 0), canvas.Pen.Color);
    ExpectShowsCanvas(40, 30);
}

TEST_F(Image, DrawingShowsInTheWidgetPixelForPixel) {
    TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = RGB(0, 180, 0);
    canvas.Rectangle(3, 4, 20, 15);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 29);
    canvas.LineTo(39, 0);
    ExpectShowsCanvas(40, 30);
    // (10, 10) is inside the rectangle from 3..20 by 4..15. It is off the diagonal, which passes x
    // = 10 at about y = 21.6, so it shows only the green fill.
    EXPECT_EQ(Grab().pixel(10, 10) & 0xFFFFFFu, RGB(0, 180, 0));
}

TEST_F(Image, LoadedPictureIsShownUnscaledAtTheTopLeft) {
    // 7 x 5, every pixel different, smaller than the control.
    const int width = 7, height = 5;
    // Packed row by row, three bytes per pixel in R, G, B order. The largest values, 180, 200 and
    // 200, stay below 256, so no byte wraps.
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            rgb.push_back(static_cast<std::uint8_t>(30 * x));
            rgb.push_back(static_cast<std::uint8_t>(50 * y));
            rgb.push_back(static_cast<std::uint8_t>(200 - x - y));
        }
    image->LoadPicture(width, height, rgb);
    EXPECT_TRUE(image->HasPicture());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(image->Canvas().Pixel(x, y), RGB(30 * x, 50 * y, 200 - x - y))
                << x << "," << y;
    // Only the 7 x 5 corner is compared: the picture is not stretched to the 40 x 30 control.
    ExpectShowsCanvas(width, height);

    // Drawing goes onto the loaded picture itself.
    image->Canvas().Pen.Color = clRed;
    image->Canvas().MoveTo(0, 2);
    image->Canvas().LineTo(7, 2);
    EXPECT_EQ(image->Canvas().Pixel(6, 2), clRed);
    // The line changes row 2 only. Row 3 keeps its loaded colour, 30*6 = 180, 50*3 = 150 and
    // 200-6-3 = 191.
    EXPECT_EQ(image->Canvas().Pixel(6, 3), RGB(180, 150, 191));
    ExpectShowsCanvas(width, height);
}

// Mouse input on the image widget; positions are in its pixels.
struct ClickCase {
    // Rows give the button and the widget-pixel positions of press and release, with the number of
    // OnClick calls expected.
    const char* name;
    Qt::MouseButton button;
    QPoint press, release;
    int clicks;
};

class ImageClick : public Image, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ImageClick, CountsPressAndReleaseOverTheControl) {
    const ClickCase& c = GetParam();
    int clicks = 0;
    TObject* sender = nullptr;
    image->OnClick = [&](TObject* s) {
        ++clicks;
        sender = s;
    };
    QWidget* widget = WidgetOf(image);
    QTest::mousePress(widget, c.button, {}, c.press);
    QTest::mouseRelease(widget, c.button, {}, c.release);
    EXPECT_EQ(clicks, c.clicks);
    // The sender is checked only as far as a click happened; with none it must still be the
    // nullptr it started as.
    EXPECT_EQ(sender, c.clicks > 0 ? image : nullptr);
}

// The failing releases lie one pixel outside the 40 x 30 control: x = 40 past the right edge and y
// = -1 above the top. Right and middle buttons never count as clicks.
INSTANTIATE_TEST_SUITE_P(
    Image, ImageClick,
    ::testing::Values(ClickCase{"LeftInside", Qt::LeftButton, {5, 5}, {5, 5}, 1},
                      ClickCase{"LeftMovedWithinTheControl", Qt::LeftButton, {1, 1}, {39, 29}, 1},
                      ClickCase{"ReleasedPastTheRightEdge", Qt::LeftButton, {5, 5}, {40, 5}, 0},
                      ClickCase{"ReleasedAboveTheControl", Qt::LeftButton, {5, 5}, {5, -1}, 0},
                      ClickCase{"RightButton", Qt::RightButton, {5, 5}, {5, 5}, 0},
                      ClickCase{"MiddleButton", Qt::MiddleButton, {5, 5}, {5, 5}, 0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(Image, ReleaseWithoutAPressOverTheControlIsNoClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    QTest::mouseRelease(WidgetOf(image), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
}

// A real double-click arrives as press, release, double-click, release; the
// window delivers it that way to the widget under the pointer.
TEST_F(Image, DoubleClickGivesExactlyOneClick) {
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    QWidget* widget = WidgetOf(image);
    // The double-click goes to the window, not the widget, so it is routed as real input. The
    // image's (12, 8) maps to (22, 28) in the form, since the image sits at (10, 20).
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = widget->mapTo(widget->window(), QPoint(12, 8));
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    // A double-click brings two press-release pairs, yet only one OnClick may result.
    EXPECT_EQ(clicks, 1);
}

// The handler's writes reach the screen when it returns, as after any event.
TEST_F(Image, ClickHandlerRunsThroughDispatch) {
    // The label placed second in SetUp is the form's component at index 1.
    auto* caption = static_cast<TLabel*>(form->Components(1));
    image->OnClick = [&](TObject*) { caption->SetCaption("clicked"); };
    QTest::mouseClick(WidgetOf(image), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(caption->Text(), "clicked");
    // Both the TLabel and its QLabel must read "clicked" once the click returns, so the handler's
    // write reached the native widget.
    EXPECT_EQ(static_cast<QLabel*>(WidgetOf(caption))->text(), "clicked");
}
