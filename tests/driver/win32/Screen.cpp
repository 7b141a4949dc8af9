/*
 * Copies a window's client area as it is now drawn into a 32-bit top-down bitmap and keeps each
 * pixel as 0xRRGGBB with its top byte cleared. PictureOf reuses Grab and splits each pixel into
 * three bytes, red first.
 */
#include "Screen.h"

#include "Input.h"

namespace wintest {

Shown Grab(HWND window) {
    Pump();
    UpdateWindow(window);
    RECT client;
    GetClientRect(window, &client);
    Shown shown{client.right, client.bottom, {}};
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shown.width;
    // A negative height makes the bitmap top-down, so the first row copied out is the window's top
    // row, as Shown expects.
    info.bmiHeader.biHeight = -shown.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shown.width, shown.height, screen, 0, 0, SRCCOPY);
    // Makes sure GDI has finished the BitBlt into the section before its bits are read directly.
    GdiFlush();
    const auto* bgrx = static_cast<const std::uint32_t*>(bits);
    shown.pixels.assign(bgrx, bgrx + static_cast<std::size_t>(shown.width) *
                                         static_cast<std::size_t>(shown.height));
    for (platform::TColor& pixel : shown.pixels)
        pixel &= 0xFFFFFF; // a 32-bit DIB holds 0x00RRGGBB, as TColor does
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return shown;
}

platform::TBitmap PictureOf(HWND window) {
    const Shown shown = Grab(window);
    platform::TBitmap picture{shown.width, shown.height, {}};
    picture.Rgb.reserve(shown.pixels.size() * 3);
    for (platform::TColor pixel : shown.pixels) {
        // Shifts out red, green, then blue: 0x112233 becomes the bytes 0x11, 0x22, 0x33.
        picture.Rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        picture.Rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        picture.Rgb.push_back(static_cast<std::uint8_t>(pixel));
    }
    return picture;
}

} // namespace wintest
