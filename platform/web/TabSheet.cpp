#include "platform/TabSheet.h"

#include "platform/web/NativeWidget.h"

namespace platform {

// Hidden until its page control shows it.
TTabSheet::TTabSheet(TComponent* owner) : TControl(owner, web::Create("sheet")) {}

void TTabSheet::ParentChanged() {
    if (Parent() && Parent()->ClassNameIs("TPageControl")) {
        znk_add_page(web::IdOf(Parent()), web::IdOf(*this), Text().c_str());
        auto* pages = static_cast<TPageControl*>(Parent());
        // The first page added is the one shown.
        pages->SetTabIndex(pages->TabIndex() < 0 ? 0 : pages->TabIndex());
    }
}

void TTabSheet::ShowText(const String& text) {
    znk_set_page_caption(web::IdOf(*this), text.c_str());
}

} // namespace platform
