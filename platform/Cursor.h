#pragma once
// The mouse pointer.

#include "platform/Types.h"

namespace platform {

// Where the pointer is now, in screen coordinates.
TPoint GetCursorPos();

// Where the pointer was at the mouse event being handled, in screen
// coordinates, as Win32's GetMessagePos gives the position of the message
// being dispatched: in a click handler, the point of release, even when the
// pointer has moved on since. Outside a mouse event's handler, where it is now.
TPoint GetMessagePos();

} // namespace platform
