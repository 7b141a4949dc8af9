#pragma once
// A picture of 24-bit pixels that every backend shows as it is, so both draw
// the same pictures pixel for pixel.

#include "platform/Types.h"

#include <cstdint>
#include <vector>

namespace platform {

struct TBitmap {
    int Width = 0;
    int Height = 0;
    // 3 bytes a pixel (red, green, blue), row by row from the top, no padding.
    std::vector<std::uint8_t> Rgb;

    // All pixels in one colour.
    static TBitmap Filled(int width, int height, TColor color);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    // The pixels from left to right - 1 and top to bottom - 1 in one colour,
    // those beyond the edges left out.
    void Fill(int left, int top, int right, int bottom, TColor color);
    // The caller keeps (x, y) inside.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
};

} // namespace platform
