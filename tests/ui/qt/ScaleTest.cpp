// The window at a scale of the screen, as QT_SCALE_FACTOR sets it (CTest
// runs these at 1.25, 1.5, 1.75 and 2): a click on the digit acts on the
// picture pixel drawn under it, and the window lies on the screen.

#include "../FormFixture.h"

#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

using platform::qt::WidgetOf;

namespace {

qreal Scale() {
    return WidgetOf(Form1)->devicePixelRatioF();
}

// What the window shows, in device pixels: drawn as for the screen. (The
// offscreen screen's own grab gives the window's logical size only.)
QImage OnScreen() {
    QWidget* window = WidgetOf(Form1);
    return window->grab().toImage();
}

// A click at a device pixel of the window, with the point the X server
// gives Qt for it: the pixel's corner divided by the scale.
void ClickAtDevicePixel(QPoint device) {
    QWidget* image = WidgetOf(Form1->Image1);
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

// The device pixels of the window along a line through the digit's picture,
// with the colour each shows.
struct DevicePixel {
    QPoint at;
    QRgb colour;
};

class ScaledWindow : public FormTest {
protected:
    // The picture's device pixels from `from` to `to` (picture pixels, both
    // shown whole), along a row (horizontal) or a column through `across`.
    std::vector<DevicePixel> Line(bool horizontal, int across, int from, int to) {
        const QImage shown = OnScreen();
        EXPECT_EQ(shown.width(), qRound(WidgetOf(Form1)->width() * Scale()));
        const QPoint origin = WidgetOf(Form1->Image1)->mapTo(WidgetOf(Form1), QPoint(0, 0));
        const qreal scale = Scale();
        const int start = horizontal ? origin.x() : origin.y();
        // The middle of picture pixel `across`, whichever device pixel that is.
        const int fixed =
            static_cast<int>(((horizontal ? origin.y() : origin.x()) + across + 0.5) * scale);
        std::vector<DevicePixel> line;
        for (int d = static_cast<int>((start + from) * scale) - 1;
             d <= static_cast<int>((start + to + 1) * scale); ++d) {
            const QPoint at = horizontal ? QPoint(d, fixed) : QPoint(fixed, d);
            line.push_back({at, shown.pixel(at)});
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
        ClickAtDevicePixel(pixel.at);
        EXPECT_EQ(SegmentState[0] != before, toggles)
            << "device pixel " << pixel.at.x() << "," << pixel.at.y() << " after " << blackRuns
            << " black runs, " << (black ? "black" : "not black") << ", scale " << Scale();
        if (blackRuns == 2 && !black)
            break; // past the far outline
    }
    EXPECT_EQ(blackRuns, 2);
}

} // namespace

// The row through the middle of a, from x = 20 to 86: the left outline at
// x = 26 is no part of it, the right one at x = 80 is.
TEST_F(ScaledWindow, ClickAcrossSegmentAActsOnThePixelDrawnUnderIt) {
    ExpectClicksFollowThePicture(Line(true, 20, 20, 86));
}

// The column through the middle of a, from y = 6 to 30 (f starts below, at
// x = 4 to 20): the top outline at y = 12 is no part of it, the bottom one at y = 28 is.
TEST_F(ScaledWindow, ClickDownSegmentAActsOnThePixelDrawnUnderIt) {
    ExpectClicksFollowThePicture(Line(false, 50, 6, 31));
}

// Lit, a fills exactly the device pixels between its outlines: the picture
// is drawn anew at the scale as it was drawn first.
TEST_F(ScaledWindow, LitSegmentFillsTheDevicePixelsBetweenItsOutlines) {
    const std::vector<DevicePixel> before = Line(true, 20, 20, 86);
    ClickAtDevicePixel(before[before.size() / 2].at);
    ASSERT_EQ(SegmentState[0], 1);
    const std::vector<DevicePixel> after = Line(true, 20, 20, 86);
    ASSERT_EQ(after.size(), before.size());
    int blackRuns = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const bool black = before[i].colour == qRgb(0, 0, 0);
        if (black && (i == 0 || before[i - 1].colour != qRgb(0, 0, 0)))
            ++blackRuns;
        const QRgb expected = blackRuns == 1 && !black ? qRgb(0, 180, 0) : before[i].colour;
        EXPECT_EQ(after[i].colour, expected) << "device pixel " << after[i].at.x();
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
