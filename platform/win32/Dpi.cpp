/*
 * Keeps a single layout density and converts between designed 96-dpi pixels and device pixels with
 * it. The density is first measured from the screen and then changes only through SetLayoutDpi.
 * Per-window density and frame sizing use user32 functions looked up at run time, and fall back to
 * system-wide calls where those are missing.
 */
#include "platform/win32/Dpi.h"

namespace platform::win32 {

namespace {

// Windows 10 1607 and later; looked up, so the program still starts on older ones.
template <class Function> Function User32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A failed screen query gives 0, which is taken as 96.
    return dpi > 0 ? dpi : DesignDpi;
}

int& CurrentDpi() {
    // Because this is a static local, the screen is measured once, on first use, and only
    // SetLayoutDpi replaces the value afterwards.
    static int dpi = SystemDpi();
    return dpi;
}

} // namespace

int LayoutDpi() {
    return CurrentDpi();
}

void SetLayoutDpi(int dpi) {
    CurrentDpi() = dpi > 0 ? dpi : DesignDpi;
}

int ToDevice(int designed) {
    // MulDiv rounds to the nearest pixel, so at 144 dpi designed 5 gives 7.5, which becomes 8.
    return MulDiv(designed, LayoutDpi(), DesignDpi);
}

int ToDesignedLength(int device) {
    return MulDiv(device, DesignDpi, LayoutDpi());
}

int ToDesignedPixel(int device) {
    // Rounded down, below zero too: a pixel left of the control is outside it.
    const long long scaled = static_cast<long long>(device) * DesignDpi;
    const long long dpi = LayoutDpi();
    // At 144 dpi, device -1 gives -96/144, which is rounded down to -1 and not to 0.
    return static_cast<int>(scaled >= 0 ? scaled / dpi : -((-scaled + dpi - 1) / dpi));
}

RECT DeviceRect(int left, int top, int width, int height) {
    return {ToDevice(left), ToDevice(top), ToDevice(left + width), ToDevice(top + height)};
}

int DpiOf(HWND hwnd) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && hwnd)
        if (const UINT dpi = getDpiForWindow(hwnd))
            return static_cast<int>(dpi);
    return SystemDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32<AdjustFunction>("AdjustWindowRectExForDpi");
    if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

} // namespace platform::win32
