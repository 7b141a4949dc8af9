#pragma once
// Pixel drawing on an image's bitmap, with GDI's rules for where a shape's
// pixels lie: exclusive right and bottom edges, lines that leave out their end point.

#include "platform/Bitmap.h"
#include "platform/Types.h"

#include <functional>

namespace platform {

struct TPen {
    TColor Color = clBlack; // always solid and 1 pixel wide
};

struct TBrush {
    TColor Color = clWhite;
};

class TCanvas {
public:
    TPen Pen;
    TBrush Brush;

    // changed: called after every drawing operation, so the image can show it.
    TCanvas(TBitmap& bitmap, std::function<void()> changed);

    // Covers x = left .. right - 1, y = top .. bottom - 1: the outermost ring
    // of those pixels in the pen colour, the inside in the brush colour.
    void Rectangle(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // Draws from the current position up to, but not including, (x, y), which
    // becomes the current position.
    void LineTo(int x, int y);

    TPoint PenPos() const { return penPos_; }
    // clWhite outside the bitmap.
    TColor Pixel(int x, int y) const;

private:
    void Plot(int x, int y, TColor color);

    TBitmap& bitmap_;
    std::function<void()> changed_;
    TPoint penPos_;
};

} // namespace platform
