/*
 * Returns the pointer's screen position as Windows gives it, unscaled.
 */
#include "platform/Cursor.h"

#include "platform/win32/Win32.h"

namespace platform {

TPoint GetCursorPos() {
    POINT point{};
    ::GetCursorPos(&point);
    return {point.x, point.y};
}

} // namespace platform
