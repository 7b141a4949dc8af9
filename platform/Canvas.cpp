#include "platform/Canvas.h"

#include <cstdlib>
#include <utility>

namespace platform {

TCanvas::TCanvas(TBitmap& bitmap, std::function<void()> changed)
    : bitmap_(bitmap), changed_(std::move(changed)) {}

void TCanvas::Plot(int x, int y, TColor color) {
    if (bitmap_.Contains(x, y))
        bitmap_.SetPixel(x, y, color);
}

TColor TCanvas::Pixel(int x, int y) const {
    return bitmap_.Contains(x, y) ? bitmap_.Pixel(x, y) : clWhite;
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // The outline is the whole rectangle's first row, last row and edges;
    // filling it whole with the pen and the inside with the brush draws both.
    bitmap_.Fill(left, top, right, bottom, Pen.Color);
    bitmap_.Fill(left + 1, top + 1, right - 1, bottom - 1, Brush.Color);
    changed_();
}

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    // Bresenham from the current position, stopping one step short of the end.
    int cx = penPos_.X, cy = penPos_.Y;
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int stepX = cx < x ? 1 : -1, stepY = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        Plot(cx, cy, Pen.Color);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cx += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            cy += stepY;
        }
    }
    penPos_ = {x, y};
    changed_();
}

} // namespace platform
