#include "platform/PageControl.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/PageControlLayout.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace platform {

using win32::HwndOf;

namespace {

// The refresh asks for the current page ten times a second. The tab control
// can change its selection only while it handles a message, so the answer
// it last gave holds until the next message reaches it: no need to send it
// one for every question (under Wine about 3 µs, through Wine's windowing
// layer and back, more than the rest of the refresh).
// Until the tab control exists, the selection is the page control's own:
// known, with nothing to ask.
struct TabsWindow : TNativeWidget {
    int selection = -1;
    bool selectionKnown = true;
};

TabsWindow& Tabs(const TPageControl& pages) {
    return *win32::As<TabsWindow>(pages);
}

TCITEMW TabText(std::wstring& text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    return item;
}

} // namespace

namespace win32 {

RECT PageArea(const TPageControl& pages) {
    HWND tabs = HwndOf(pages);
    RECT area;
    GetClientRect(tabs, &area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    return area;
}

void LayOutPages(const TPageControl& pages) {
    const RECT area = PageArea(pages);
    for (const TControl* sheet : pages.Controls())
        if (HWND page = HwndOf(sheet))
            SetWindowPos(page, nullptr, area.left, area.top, area.right - area.left,
                         area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowCurrentPage(const TPageControl& pages) {
    if (!HwndOf(pages))
        return;
    const int current = pages.TabIndex();
    int index = 0;
    for (TControl* sheet : pages.Controls()) {
        // Created hidden, with everything on it, and then shown whole.
        if (index == current)
            CreateWindows(*sheet);
        if (HWND page = HwndOf(sheet))
            ShowWindow(page, index == current ? SW_SHOWNA : SW_HIDE);
        ++index;
    }
}

void AddPage(TPageControl& pages, int index, const String& caption) {
    TabsWindow& tabs = Tabs(pages);
    if (!tabs.hwnd) {
        if (tabs.selection < 0)
            tabs.selection = 0;
        return;
    }
    std::wstring text = Widen(caption);
    const TCITEMW item = TabText(text);
    TabCtrl_InsertItem(tabs.hwnd, index, &item);
    if (TabCtrl_GetCurSel(tabs.hwnd) < 0)
        TabCtrl_SetCurSel(tabs.hwnd, 0);
    LayOutPages(pages);
    ShowCurrentPage(pages);
}

void ShowPageCaption(const TPageControl& pages, int index, const String& caption) {
    HWND tabs = HwndOf(pages);
    if (!tabs)
        return;
    std::wstring text = Widen(caption);
    const TCITEMW item = TabText(text);
    TabCtrl_SetItem(tabs, index, &item);
}

} // namespace win32

TPageControl::TPageControl(TComponent* owner)
    : TControl(owner,
               win32::Create<TabsWindow>(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                             WS_CLIPCHILDREN | WS_CLIPSIBLINGS)) {
    auto* native = win32::As<TabsWindow>(*this);
    // Every page's tab, the current one chosen; the current page itself
    // follows once the tab control has its font, as its area depends on it.
    native->OnCreated = [this, native] {
        int index = 0;
        for (const TControl* sheet : Controls()) {
            std::wstring text = win32::Widen(sheet->Text());
            const TCITEMW item = TabText(text);
            TabCtrl_InsertItem(native->hwnd, index++, &item);
        }
        if (native->selection >= 0)
            TabCtrl_SetCurSel(native->hwnd, native->selection);
        native->selectionKnown = false;
    };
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
    if (!tabs->selectionKnown && tabs->hwnd) {
        tabs->selection = TabCtrl_GetCurSel(tabs->hwnd);
        tabs->selectionKnown = true;
    }
    return tabs->selection;
}

void TPageControl::SetTabIndex(int index) {
    TabsWindow& tabs = Tabs(*this);
    if (!tabs.hwnd) {
        // As the tab control takes it: a page that is there, or none.
        if (index >= -1 && index < static_cast<int>(Controls().size()))
            tabs.selection = index;
        return;
    }
    TabCtrl_SetCurSel(tabs.hwnd, index);
    win32::ShowCurrentPage(*this);
}

std::vector<TNativeWidget*> TPageControl::FocusWidgets() const {
    return {Widget()};
}

} // namespace platform
