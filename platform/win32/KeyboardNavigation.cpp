#include "platform/win32/KeyboardNavigation.h"

#include "platform/PageControl.h"
#include "platform/win32/NativeWidget.h"

#include <algorithm>

namespace platform {

bool IsTabStop(const TNativeWidget* native) {
    HWND hwnd = win32::HwndOf(native);
    return hwnd && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) &&
           (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP);
}

void FocusAsTab(TNativeWidget* native) {
    HWND stop = win32::HwndOf(native);
    SetFocus(stop);
    wchar_t className[16] = {};
    GetClassNameW(stop, className, 16);
    if (lstrcmpiW(className, L"Edit") == 0 && !(GetWindowLongW(stop, GWL_STYLE) & ES_MULTILINE))
        SendMessageW(stop, EM_SETSEL, 0, -1);
}

namespace win32 {

namespace {

// The innermost page control whose tabs or pages hold `focus`.
TPageControl* PagesHolding(TControl& control, HWND focus) {
    for (TControl* child : control.Controls())
        if (TPageControl* inner = PagesHolding(*child, focus))
            return inner;
    HWND hwnd = HwndOf(control);
    if (control.ClassNameIs("TPageControl") && hwnd && IsInside(hwnd, focus))
        return static_cast<TPageControl*>(&control);
    return nullptr;
}

} // namespace

std::optional<LRESULT> NavigationKey(HWND hwnd, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_KEYDOWN: {
        const bool control = GetKeyState(VK_CONTROL) & 0x8000;
        // Tab moves on to the next control everywhere, a multi-line edit
        // included, which would otherwise take it as a character; Ctrl+Tab
        // and Ctrl+Page Down to the next page, before a combo box or an edit
        // takes Page Down as its own.
        if (wParam == VK_TAB) {
            SendMessageW(GetAncestor(hwnd, GA_ROOT), control ? WM_MOVEPAGE : WM_MOVEFOCUS,
                         !(GetKeyState(VK_SHIFT) & 0x8000), reinterpret_cast<LPARAM>(hwnd));
            return 0;
        }
        if (wParam >= VK_F1 && wParam <= VK_F12 && wParam != VK_F10 &&
            SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_FUNCTIONKEY, wParam - VK_F1 + 1, 0))
            return 0;
        if ((wParam == VK_NEXT || wParam == VK_PRIOR) && control) {
            SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_MOVEPAGE, wParam == VK_NEXT,
                         reinterpret_cast<LPARAM>(hwnd));
            return 0;
        }
        return std::nullopt;
    }
    case WM_CHAR:
        if (wParam == L'\t')
            return 0;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void MoveFocus(const std::vector<TNativeWidget*>& stops, HWND form, HWND from, bool forward) {
    if (stops.empty())
        return;
    // The focus may be on a part of a stop, as on a combo box's field.
    auto at = stops.end();
    for (HWND hwnd = from; hwnd && at == stops.end() && hwnd != form; hwnd = GetParent(hwnd))
        at = std::find_if(stops.begin(), stops.end(),
                          [hwnd](const TNativeWidget* stop) { return HwndOf(stop) == hwnd; });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = forward ? 0 : count - 1;
    if (at != stops.end())
        next = ((at - stops.begin()) + (forward ? 1 : -1) + count) % count;
    FocusAsTab(stops[static_cast<std::size_t>(next)]);
}

void TurnPage(TControl& form, HWND focus, bool forward) {
    TPageControl* pages = PagesHolding(form, focus);
    if (!pages)
        return;
    pages->TurnPage(forward);
    // The focus does not stay behind on a page no longer shown.
    if (!IsWindowVisible(GetFocus()))
        SetFocus(HwndOf(pages));
}

} // namespace win32
} // namespace platform
