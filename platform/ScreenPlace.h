#pragma once
// Where a window opens on the screen.

#include "platform/Types.h"

namespace platform {

// Screen pixels: left and top inclusive, width and height.
struct TScreenRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The place of a window's frame of width by height asked for at `wanted`:
// that place when the window lies on `area` there (the part of the screen
// that windows may take, without its task bars); otherwise moved along each
// axis just enough to lie on it. A window wider or taller than the area has
// its left or top edge on the area's, where its caption and its first
// controls are. For example, a window 425 by 225 asked at 275, 166 on an area
// of 640 by 512 at 0, 0 goes to 215, 166.
TPoint PlaceOnArea(TPoint wanted, int width, int height, const TScreenRect& area);

} // namespace platform
