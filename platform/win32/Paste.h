#pragma once
// Pastes into a field that checks what they put in. Private to the Win32 backend.

#include "platform/win32/Win32.h"

#include <optional>
#include <string>

namespace platform::win32 {

// Shift+Insert going down, Ctrl+V's other key. Wine's edit pastes it inside,
// without WM_PASTE, so a field that checks its pastes sends itself WM_PASTE for it.
bool IsShiftInsert(WPARAM key);

// The clipboard's text, all of it, as a paste would put it in; none when the
// clipboard holds no text.
std::optional<std::wstring> ClipboardText(HWND owner);

} // namespace platform::win32
