#pragma once
// The density the windows are laid out for. Layouts, fonts and pictures are
// designed at 96 dpi; the program declares itself aware of each monitor's
// density, so Windows stretches nothing and every place, size and font is
// scaled here, from the design, to the monitor the window is on.

#include "platform/Types.h"
#include "platform/win32/Win32.h"

namespace platform::win32 {

constexpr int DesignDpi = 96;

// The dots per inch of the screen the windows are on now: at first the
// system's, then the form's monitor's as Windows tells it.
int LayoutDpi();
void SetLayoutDpi(int dpi);
// Device pixels to a designed pixel.
inline double LayoutScale() {
    return static_cast<double>(LayoutDpi()) / DesignDpi;
}

// A designed coordinate or length on the device, rounded to the nearest
// pixel. Places scale their edges, so controls that touch in the design touch
// on the screen too.
int ToDevice(int designed);
// A length on the device in designed pixels, rounded; ToDevice undone.
int ToDesignedLength(int device);
// The designed pixel that a device pixel lies in.
int ToDesignedPixel(int device);
RECT DeviceRect(int left, int top, int width, int height);

// The density of the monitor a window is on, as Windows gives it to a
// program aware of each monitor's: the system's where Windows predates that.
int DpiOf(HWND hwnd);
// AdjustWindowRectEx at a density, where Windows can tell a frame's size at one.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

} // namespace platform::win32
