#include "platform/PageControl.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace platform {

using win32::HwndOf;

namespace {

// The sheets are the tab control's child windows, in the order of its tabs,
// each filling the area below the tabs; only the current one is shown.
void LayOutPages(const TPageControl& pages) {
    HWND tabs = HwndOf(pages);
    RECT area;
    GetClientRect(tabs, &area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (const TControl* sheet : pages.Controls())
        if (HWND page = HwndOf(sheet))
            SetWindowPos(page, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowCurrentPage(const TPageControl& pages) {
    const int current = pages.TabIndex();
    int index = 0;
    for (const TControl* sheet : pages.Controls())
        if (HWND page = HwndOf(sheet))
            ShowWindow(page, index++ == current ? SW_SHOWNA : SW_HIDE);
}

int IndexOf(const TControl& sheet) {
    const std::vector<TControl*>& sheets = sheet.Parent()->Controls();
    int index = 0;
    for (const TControl* other : sheets) {
        if (other == &sheet)
            return index;
        ++index;
    }
    return -1;
}

TCITEMW TabText(std::wstring& text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    return item;
}

} // namespace

TPageControl::TPageControl(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                                       WS_CLIPCHILDREN | WS_CLIPSIBLINGS)) {
    TNativeWidget* native = Widget();
    // A new size or font moves the area below the tabs.
    native->OnMessage = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_SIZE && message != WM_SETFONT)
            return std::nullopt;
        const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        LayOutPages(*this);
        return result;
    };
    native->OnNotify = [this](HWND, UINT, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE)
            ShowCurrentPage(*this);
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
    ShowCurrentPage(*this);
}

std::vector<TNativeWidget*> TPageControl::FocusWidgets() const { return {Widget()}; }

TTabSheet::TTabSheet(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(win32::PanelClass, WS_CHILD | WS_CLIPCHILDREN)) {}

void TTabSheet::ParentChanged() {
    if (!Parent() || !Parent()->ClassNameIs("TPageControl"))
        return;
    auto& pages = *static_cast<TPageControl*>(Parent());
    HWND tabs = HwndOf(pages);
    std::wstring text = win32::Widen(Text());
    const TCITEMW item = TabText(text);
    TabCtrl_InsertItem(tabs, IndexOf(*this), &item);
    if (TabCtrl_GetCurSel(tabs) < 0)
        TabCtrl_SetCurSel(tabs, 0);
    LayOutPages(pages);
    ShowCurrentPage(pages);
}

void TTabSheet::ShowText(const String& text) {
    if (!Parent() || !Parent()->ClassNameIs("TPageControl"))
        return;
    std::wstring wide = win32::Widen(text);
    const TCITEMW item = TabText(wide);
    TabCtrl_SetItem(HwndOf(Parent()), IndexOf(*this), &item);
}

} // namespace platform
