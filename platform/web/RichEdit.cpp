#include "platform/RichEdit.h"

#include "platform/web/NativeWidget.h"

namespace platform {

// Disabled, the text stays as readable as enabled text (the site's style
// sheet says so for the class).
TRichEdit::TRichEdit(TComponent* owner) : TMemo(owner) {
    lines_.OnChange([this] { SetText(lines_.Text()); });
    znk_set_class(web::IdOf(*this), "znk-rich", 1);
}

} // namespace platform
