#pragma once
// What a window shows on the screen, pixel by pixel, read back from its device context.

#include "platform/Bitmap.h"
#include "platform/Types.h"
#include "platform/win32/Win32.h"

#include <vector>

namespace wintest {

struct Shown {
    int width = 0;
    int height = 0;
    std::vector<platform::TColor> pixels; // 0xRRGGBB, row by row from the top
    platform::TColor Pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

// The window's client area as drawn now, after the loop has delivered every paint.
Shown Grab(HWND window);
// The same as the driver gives a test: 24-bit pixels, red first.
platform::TBitmap PictureOf(HWND window);

} // namespace wintest
