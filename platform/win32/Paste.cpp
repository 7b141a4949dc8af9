/*
 * Tells Shift+Insert from other keys and copies the clipboard's Unicode text out, closing the
 * clipboard again on each path.
 */
#include "platform/win32/Paste.h"

namespace platform::win32 {

bool IsShiftInsert(WPARAM key) {
    // A negative GetKeyState means the key is held: Shift down, Ctrl up.
    return key == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0;
}

std::optional<std::wstring> ClipboardText(HWND owner) {
    if (!OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

} // namespace platform::win32
