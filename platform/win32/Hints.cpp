/*
 * Keeps one tooltip window for the whole program, created on first use under the parking window.
 * SetHint registers the given window and its direct children as tools on it.
 */
#include "platform/win32/Hints.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <vector>

namespace platform::win32 {

HWND HintWindow() {
    static const HWND hints = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ParkingWindow(), nullptr,
        GetModuleHandleW(nullptr), nullptr);
    return hints;
}

void SetHint(HWND hwnd, const String& hint) {
    std::vector<HWND> windows{hwnd};
    // Only direct children are added; windows nested deeper get no hint.
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    std::wstring text = Widen(hint);
    for (HWND window : windows) {
        // Each tool is known by its own window, which stays the same whatever its parent.
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        // Removing the old tool first means a repeated call replaces the hint instead of adding a
        // second one, and an empty hint leaves the tool removed.
        SendMessageW(HintWindow(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (text.empty())
            continue;
        tool.lpszText = text.data();
        SendMessageW(HintWindow(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

} // namespace platform::win32
