/*
 * Loads the executable's icon resource once at the large and small system icon sizes and keeps
 * both handles for windows to ask for by size.
 */
#include "platform/win32/ProgramIcon.h"

namespace platform::win32 {

namespace {
HICON bigIcon = nullptr;
HICON smallIcon = nullptr;

HICON LoadSized(int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconResource), IMAGE_ICON,
        GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_DEFAULTCOLOR | LR_SHARED));
}
} // namespace

void LoadProgramIcon() {
    bigIcon = LoadSized(SM_CXICON, SM_CYICON);
    smallIcon = LoadSized(SM_CXSMICON, SM_CYSMICON);
}

HICON ProgramIcon(WPARAM size) {
    // Any value but ICON_BIG gets the small icon.
    return size == ICON_BIG ? bigIcon : smallIcon;
}

} // namespace platform::win32
