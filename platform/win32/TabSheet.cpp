/*
 * Keeps a sheet's tab in step with its page control. When the sheet joins one, its tab is inserted
 * at the sheet's place among the parent's controls, and a new caption goes onto that tab.
 */
#include "platform/TabSheet.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/PageControlLayout.h"

namespace platform {

namespace {

// Only called once PagesOf found a parent; the sheet's place among its siblings is its tab's
// index.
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

TPageControl* PagesOf(const TControl& sheet) {
    if (!sheet.Parent() || !sheet.Parent()->ClassNameIs("TPageControl"))
        return nullptr;
    return static_cast<TPageControl*>(sheet.Parent());
}

} // namespace

// Hidden until its page control shows it.
TTabSheet::TTabSheet(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(win32::PanelClass, WS_CHILD | WS_CLIPCHILDREN)) {
}

void TTabSheet::ParentChanged() {
    if (TPageControl* pages = PagesOf(*this))
        win32::AddPage(*pages, IndexOf(*this), Text());
}

void TTabSheet::ShowText(const String& text) {
    if (const TPageControl* pages = PagesOf(*this))
        win32::ShowPageCaption(*pages, IndexOf(*this), text);
}

} // namespace platform
