// TImage under Win32: a picture printed through WM_PRINTCLIENT.

#include "../ShownForm.h"

#include "platform/Image.h"
#include "platform/win32/NativeWidget.h"

using namespace platform;
using platform::win32::WindowOf;

// Printing the window (as screen readers and PrintWindow do) paints the same pixels.
TEST_F(ShownForm, PrintingAnImageWindowPaintsItsPicture) {
    auto* image = Place<TImage>(10, 20, 40, 30);
    ShowActive();
    // The picture is drawn after ShowActive, so the window already exists, and the canvas keeps
    // the pixels that the printed copy is checked against.
    image->Canvas().Brush.Color = RGB(12, 34, 56);
    image->Canvas().Rectangle(2, 2, 30, 20);
    HWND hwnd = WindowOf(image);
    HDC screen = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(screen);
    // A bitmap compatible with the screen and as large as the 40 by 30 image takes every printed
    // pixel.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 30);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const COLORREF printed = GetPixel(memory, x, y);
            // The printed pixel is rebuilt from its red, green and blue parts so it compares as a
            // TColor.
            const TColor color = RGB(GetRValue(printed), GetGValue(printed), GetBValue(printed));
            ASSERT_EQ(color, image->Canvas().Pixel(x, y)) << x << "," << y;
        }
    // The old bitmap goes back into the memory context first, since a bitmap still selected there
    // cannot be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, screen);
}
