#pragma once
// The program's icon, from the icon resource of the executable. Private to the Win32 backend.

#include "platform/win32/Win32.h"

namespace platform::win32 {

// The resource every window of the program shows; Explorer shows the
// executable's first icon resource, so it is this one.
constexpr int ProgramIconResource = 1;

// Loads the icon in both sizes; without the resource there is none.
void LoadProgramIcon();
// ICON_BIG or ICON_SMALL; nullptr until loaded.
HICON ProgramIcon(WPARAM size);

} // namespace platform::win32
