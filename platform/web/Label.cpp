/*
 * Backs a label with a page element of kind "label", whose caption takes the control's text.
 */
#include "platform/Label.h"

#include "platform/web/NativeWidget.h"

namespace platform {

TLabel::TLabel(TComponent* owner) : TControl(owner, web::Create("label")) {}

void TLabel::ShowText(const String& text) {
    znk_set_caption(web::IdOf(*this), text.c_str());
}

} // namespace platform
