#include "platform/PageControl.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/PageControlLayout.h"

#include <commctrl.h>

namespace platform {

using win32::HwndOf;

namespace win32 {

void LayOutPages(const TPageControl& pages) {
    HWND tabs = HwndOf(pages);
    RECT area;
    GetClientRect(tabs, &area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (const TControl* sheet : pages.Controls())
        if (HWND page = HwndOf(sheet))
            SetWindowPos(page, nullptr, area.left, area.top, area.right - area.left,
                         area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowCurrentPage(const TPageControl& pages) {
    const int current = pages.TabIndex();
    int index = 0;
    for (const TControl* sheet : pages.Controls()) {
        if (HWND page = HwndOf(sheet))
            ShowWindow(page, index == current ? SW_SHOWNA : SW_HIDE);
        ++index;
    }
}

} // namespace win32

TPageControl::TPageControl(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(WC_TABCONTROLW,
                                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                       WS_CLIPCHILDREN | WS_CLIPSIBLINGS)) {
    TNativeWidget* native = Widget();
    // A new size or font moves the area below the tabs.
    native->OnMessage = [this](HWND hwnd, UINT message, WPARAM wParam,
                               LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_SIZE && message != WM_SETFONT)
            return std::nullopt;
        const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        win32::LayOutPages(*this);
        return result;
    };
    native->OnNotify = [this](HWND, UINT, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE)
            win32::ShowCurrentPage(*this);
        return std::nullopt;
    };
}

TPageControl::~TPageControl() = default;

int TPageControl::TabIndex() const {
    HWND tabs = HwndOf(*this);
    return tabs ? TabCtrl_GetCurSel(tabs) : -1;
}

void TPageControl::SetTabIndex(int index) {
    HWND tabs = HwndOf(*this);
    if (!tabs)
        return;
    TabCtrl_SetCurSel(tabs, index);
    win32::ShowCurrentPage(*this);
}

std::vector<TNativeWidget*> TPageControl::FocusWidgets() const {
    return {Widget()};
}

} // namespace platform
