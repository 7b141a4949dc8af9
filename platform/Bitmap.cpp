#include "platform/Bitmap.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {
std::size_t Offset(const TBitmap& bitmap, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width) +
            static_cast<std::size_t>(x)) *
           3;
}
} // namespace

TBitmap TBitmap::Filled(int width, int height, TColor color) {
    TBitmap bitmap{width < 0 ? 0 : width, height < 0 ? 0 : height, {}};
    bitmap.Rgb.resize(static_cast<std::size_t>(bitmap.Width) *
                      static_cast<std::size_t>(bitmap.Height) * 3);
    bitmap.Fill(0, 0, bitmap.Width, bitmap.Height, color);
    return bitmap;
}

// Pictures are filled whole at every start and every change of size, so each
// row is written as a span: the first pixel, then the row copied onto itself
// in doubling lengths, then whole rows copied from the first.
void TBitmap::Fill(int left, int top, int right, int bottom, TColor color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width);
    bottom = std::min(bottom, Height);
    if (left >= right || top >= bottom)
        return;
    const std::size_t span = static_cast<std::size_t>(right - left) * 3;
    std::uint8_t* const first = Rgb.data() + Offset(*this, left, top);
    SetPixel(left, top, color);
    for (std::size_t done = 3; done < span; done *= 2)
        std::copy_n(first, std::min(done, span - done), first + done);
    for (int y = top + 1; y < bottom; ++y)
        std::copy_n(first, span, Rgb.data() + Offset(*this, left, y));
}

TColor TBitmap::Pixel(int x, int y) const {
    const std::size_t at = Offset(*this, x, y);
    return RGB(Rgb[at], Rgb[at + 1], Rgb[at + 2]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    const std::size_t at = Offset(*this, x, y);
    Rgb[at] = static_cast<std::uint8_t>(color >> 16);
    Rgb[at + 1] = static_cast<std::uint8_t>(color >> 8);
    Rgb[at + 2] = static_cast<std::uint8_t>(color);
}

} // namespace platform
