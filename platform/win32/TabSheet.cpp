#include "platform/TabSheet.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/PageControlLayout.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

namespace platform {

using win32::HwndOf;

namespace {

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

TTabSheet::TTabSheet(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(win32::PanelClass, WS_CHILD | WS_CLIPCHILDREN)) {
}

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
    win32::LayOutPages(pages);
    win32::ShowCurrentPage(pages);
}

void TTabSheet::ShowText(const String& text) {
    if (!Parent() || !Parent()->ClassNameIs("TPageControl"))
        return;
    std::wstring wide = win32::Widen(text);
    const TCITEMW item = TabText(wide);
    TabCtrl_SetItem(HwndOf(Parent()), IndexOf(*this), &item);
}

} // namespace platform
