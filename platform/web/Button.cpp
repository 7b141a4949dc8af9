#include "platform/Button.h"

#include "platform/web/NativeWidget.h"

namespace platform {

// The browser's button takes a click, Space and Enter as a click by itself.
TButton::TButton(TComponent* owner) : TControl(owner, web::Create("button")) {
    web::Listen(*Widget(), "click", [this](const web::TEvent&) {
        Dispatch(OnClick, this);
        return false;
    });
}

void TButton::ShowText(const String& text) {
    znk_set_caption(web::IdOf(*this), text.c_str());
}

} // namespace platform
