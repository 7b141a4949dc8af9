#include "platform/Bitmap.h"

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
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x)
            bitmap.SetPixel(x, y, color);
    return bitmap;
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
