#include "platform/PageControl.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/PageControlLayout.h"

#include <commctrl.h>

namespace platform {

using win32::HwndOf;

namespace {

// The refresh asks for the current page ten times a second. The tab control
// can change its selection only while it handles a message, so the answer
// it last gave holds until the next message reaches it: no need to send it
// one for every question (under Wine about 3 µs, through Wine's windowing
// layer and back, more than the rest of the refresh).
struct TabsWindow : TNativeWidget {
    int selection = -1;
    bool selectionKnown = false;
};

} // namespace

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
    : TControl(owner,
               win32::Create<TabsWindow>(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                             WS_CLIPCHILDREN | WS_CLIPSIBLINGS)) {
    auto* native = win32::As<TabsWindow>(*this);
    native->OnMessage = [this, native](HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) -> std::optional<LRESULT> {
        if (message == TCM_GETCURSEL)
            return std::nullopt;
        // Whatever the message does may change the selection, and a
        // question asked while it is handled may see it half done.
        native->selectionKnown = false;
        const LRESULT result = win32::CallOriginal(hwnd, message, wParam, lParam);
        native->selectionKnown = false;
        // A new size or font moves the area below the tabs.
        if (message == WM_SIZE || message == WM_SETFONT)
            win32::LayOutPages(*this);
        return result;
    };
    native->OnNotify = [this](HWND, UINT, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE)
            win32::ShowCurrentPage(*this);
        return std::nullopt;
    };
}

// The tab control is the page control's only window.
struct TPageControl::Parts {};

TPageControl::~TPageControl() = default;

int TPageControl::TabIndex() const {
    auto* tabs = win32::As<TabsWindow>(*this);
    if (!tabs->hwnd)
        return -1;
    if (!tabs->selectionKnown) {
        tabs->selection = TabCtrl_GetCurSel(tabs->hwnd);
        tabs->selectionKnown = true;
    }
    return tabs->selection;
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
