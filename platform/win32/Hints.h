#pragma once
// Hints: one tooltip window shows the hint of whichever control the pointer rests on.
// Private to the Win32 backend and its tests.

#include "platform/Types.h"

#include "platform/win32/Win32.h"

namespace platform::win32 {

HWND HintWindow();
// Shows `hint` over the window and the windows inside it (a combo box's
// field); an empty hint shows nothing.
void SetHint(HWND hwnd, const String& hint);

} // namespace platform::win32
