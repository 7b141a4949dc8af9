// TCanvas follows GDI's pixel rules: exclusive right and bottom edges, lines
// that leave out their end point; drawing off the bitmap is clipped.

#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Tests TCanvas drawing on a 12 by 10 white bitmap owned by the fixture, checking every pixel
// through canvas.Pixel and also in the bitmap's raw byte array. The fixture gives the canvas the
// bitmap and a callback that counts changes. Each case assigns a freshly filled bitmap to the same
// member, so one canvas is reused across cases. Each shape is drawn in the pen and brush colours
// set when it is called.
constexpr TColor Pen = RGB(255, 0, 0);
constexpr TColor Brush = RGB(0, 180, 0);

class Canvas : public ::testing::Test {
protected:
    // Members are built in declaration order, so bitmap exists before the canvas that is handed
    // it, and changes is already zero when the callback is stored.
    Canvas() : bitmap(TBitmap::Filled(12, 10, clWhite)), canvas(bitmap, [this] { ++changes; }) {
        canvas.Pen.Color = Pen;
        canvas.Brush.Color = Brush;
    }

    // Every pixel of the bitmap against the colour `expected` gives it.
    void ExpectPixels(const std::function<TColor(int x, int y)>& expected) {
        for (int y = 0; y < bitmap.Height; ++y)
            for (int x = 0; x < bitmap.Width; ++x) {
                SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
                ASSERT_EQ(canvas.Pixel(x, y), expected(x, y));
                // The bytes a backend shows: red, green, blue, row by row.
                const std::size_t at =
                    (static_cast<std::size_t>(y) * 12 + static_cast<std::size_t>(x)) * 3;
                const TColor colour = expected(x, y);
                // The red byte is taken from bits 16 to 23 of the expected colour, green from bits
                // 8 to 15 and blue from the low byte.
                ASSERT_EQ(bitmap.Rgb[at], colour >> 16);
                ASSERT_EQ(bitmap.Rgb[at + 1], (colour >> 8) & 0xFF);
                ASSERT_EQ(bitmap.Rgb[at + 2], colour & 0xFF);
            }
    }

    TBitmap bitmap;
    int changes = 0;
    TCanvas canvas;
};

struct RectCase {
    int left, top, right, bottom;
};

} // namespace

TEST_F(Canvas, RectangleCoversLeftToRightMinusOneWithOutlineAndFill) {
    // For {2,1,7,5} the shape covers columns 2 to 6 and rows 1 to 4, with the outline on x 2 and 6
    // and on y 1 and 4, which leaves a fill of x 3 to 5 by y 2 to 3.
    const RectCase cases[] = {
        {2, 1, 7, 5},   // 5 x 4: a ring and a 3 x 2 inside
        {0, 0, 12, 10}, // the whole bitmap
        {4, 4, 6, 6},   // 2 x 2: all outline
        {3, 2, 4, 8},   // one pixel wide
        {7, 5, 2, 1},   // corners given the other way round
    };
    for (const RectCase& r : cases) {
        SCOPED_TRACE(testing::Message()
                     << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        bitmap = TBitmap::Filled(12, 10, clWhite);
        canvas.Rectangle(r.left, r.top, r.right, r.bottom);
        // The corners are sorted, so {7,5,2,1} is expected to match {2,1,7,5}.
        const int left = std::min(r.left, r.right), right = std::max(r.left, r.right);
        const int top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
        ExpectPixels([&](int x, int y) {
            if (x < left || x >= right || y < top || y >= bottom)
                return clWhite;
            // Because right and bottom are exclusive, the outline sits on right-1 and bottom-1.
            // For {3,2,4,8} left equals right-1, so every pixel is outline.
            const bool ring = x == left || x == right - 1 || y == top || y == bottom - 1;
            return ring ? Pen : Brush;
        });
    }
}

TEST_F(Canvas, EmptyRectangleDrawsNothing) {
    // A rectangle with zero width or zero height gets neither outline nor fill.
    canvas.Rectangle(3, 3, 3, 8);
    canvas.Rectangle(3, 3, 8, 3);
    ExpectPixels([](int, int) { return clWhite; });
}

TEST_F(Canvas, LineToLeavesOutItsEndPointAndMovesThePenThere) {
    struct LineCase {
        TPoint from, to;
        std::function<bool(int x, int y)> onLine;
    };
    // Reversed lines still leave out their end point, so 6 to 1 covers x 2 to 6. The diagonal to
    // (5,5) stops at (4,4). A zero-length line draws nothing but still sets PenPos.
    const LineCase cases[] = {
        {{1, 2}, {6, 2}, [](int x, int y) { return y == 2 && x >= 1 && x <= 5; }},
        {{6, 2}, {1, 2}, [](int x, int y) { return y == 2 && x >= 2 && x <= 6; }},
        {{3, 1}, {3, 7}, [](int x, int y) { return x == 3 && y >= 1 && y <= 6; }},
        {{3, 7}, {3, 1}, [](int x, int y) { return x == 3 && y >= 2 && y <= 7; }},
        {{0, 0}, {5, 5}, [](int x, int y) { return x == y && x <= 4; }},
        {{4, 4}, {4, 4}, [](int, int) { return false; }},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y);
        bitmap = TBitmap::Filled(12, 10, clWhite);
        canvas.MoveTo(c.from.X, c.from.Y);
        EXPECT_EQ(canvas.PenPos(), c.from);
        canvas.LineTo(c.to.X, c.to.Y);
        EXPECT_EQ(canvas.PenPos(), c.to);
        ExpectPixels([&](int x, int y) { return c.onLine(x, y) ? Pen : clWhite; });
    }
}

TEST_F(Canvas, FourLinesRoundARectangleColourItsWholeOutlineCornersIncluded) {
    const int x0 = 2, y0 = 1, x1 = 9, y1 = 7;
    // Each segment misses its own end point, but the next segment starts there. The last segment
    // ends at (x0,y0), which the first segment already coloured.
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y0);
    canvas.LineTo(x1, y1);
    canvas.LineTo(x0, y1);
    canvas.LineTo(x0, y0);
    EXPECT_EQ(canvas.PenPos(), (TPoint{x0, y0}));
    ExpectPixels([&](int x, int y) {
        const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
        const bool ring = x == x0 || x == x1 || y == y0 || y == y1;
        return inside && ring ? Pen : clWhite;
    });
}

TEST_F(Canvas, DrawingOffTheBitmapIsClipped) {
    // The outline lies on x and y of -20 and 99, all beyond the bitmap.
    canvas.Rectangle(-20, -20, 100, 100); // outline wholly outside: all fill
    ExpectPixels([](int, int) { return Brush; });

    bitmap = TBitmap::Filled(12, 10, clWhite);
    canvas.MoveTo(-50, 3);
    canvas.LineTo(60, 3);
    canvas.MoveTo(5, -1000);
    canvas.LineTo(5, 1000);
    // Its outline on x=29 and y=29 is clipped, so in x 10 to 11 and y 8 to 9 only (11,9) shows the
    // brush.
    canvas.Rectangle(10, 8, 30, 30); // only its top-left corner shows
    ExpectPixels([](int x, int y) {
        if (y == 3 || x == 5)
            return Pen;
        if (x >= 10 && y >= 8)
            return x == 10 || y == 8 ? Pen : Brush;
        return clWhite;
    });
    // A read outside the bitmap gives clWhite.
    EXPECT_EQ(canvas.Pixel(-1, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(12, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(0, 10), clWhite);
}

TEST_F(Canvas, EveryDrawingOperationReportsTheChange) {
    canvas.Rectangle(0, 0, 3, 3);
    canvas.MoveTo(1, 1);
    // Only Rectangle counted; MoveTo draws nothing and reports no change.
    EXPECT_EQ(changes, 1);
    canvas.LineTo(4, 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(Canvas, ColoursChangedBetweenShapesApplyToTheNextOnly) {
    canvas.Rectangle(0, 0, 4, 4);
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(6, 0, 10, 4);
    EXPECT_EQ(canvas.Pixel(1, 1), Brush);
    EXPECT_EQ(canvas.Pixel(0, 0), Pen);
    EXPECT_EQ(canvas.Pixel(7, 1), clWhite);
    EXPECT_EQ(canvas.Pixel(6, 0), clBlack);
}
