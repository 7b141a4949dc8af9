#pragma once
// The mouse pointer.

#include "platform/Types.h"

namespace platform {

// Where the pointer is now, in screen coordinates.
TPoint GetCursorPos();

} // namespace platform
