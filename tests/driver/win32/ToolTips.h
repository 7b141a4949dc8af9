#pragma once
// The balloon tips a test's thread shows, as the user sees them: visible
// windows of the tool tip class in the balloon style, with the text they show.

#include "platform/win32/Win32.h"

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

namespace wintest {

struct ShownToolTip {
    HWND hwnd = nullptr;
    std::wstring text;
    RECT place{}; // on the screen, the stem of a balloon included
};

// The balloon tips only, as a field shows them, without the hints that
// come up where the pointer rests.
inline std::vector<ShownToolTip> VisibleBalloonTips() {
    std::vector<ShownToolTip> tips;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(hwnd, className, 64);
            if (std::wstring_view(className) != TOOLTIPS_CLASSW || !IsWindowVisible(hwnd) ||
                !(GetWindowLongW(hwnd, GWL_STYLE) & TTS_BALLOON))
                return TRUE;
            ShownToolTip tip{hwnd, {}, {}};
            // The text on show: what the tip window gives as its own.
            std::vector<wchar_t> text(1024);
            GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
            tip.text = text.data();
            GetWindowRect(hwnd, &tip.place);
            reinterpret_cast<std::vector<ShownToolTip>*>(data)->push_back(tip);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    return tips;
}

// The tip's place lies on the window's, or touches it from below: a balloon
// that points at the window.
inline bool PointsAt(const ShownToolTip& tip, HWND window) {
    RECT field{};
    GetWindowRect(window, &field);
    return tip.place.left < field.right && tip.place.right > field.left &&
           tip.place.top >= field.top && tip.place.top <= field.bottom + 2;
}

} // namespace wintest
