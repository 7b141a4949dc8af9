#include "platform/Edit.h"
#include "platform/Memo.h"

#include "platform/web/NativeWidget.h"

namespace platform {

// A read-only field has its caret, moved and extended by the keys, and
// copies; the page stops every typing, paste, cut, drop and undo in it
// (Dom.js), where the browser's own read-only field would show no caret.
void TEdit::SetReadOnly(bool readOnly) {
    znk_set_read_only(web::IdOf(*this), readOnly ? 1 : 0);
}

bool TEdit::ReadOnly() const {
    return znk_read_only(web::IdOf(*this)) != 0;
}

void TMemo::SetReadOnly(bool readOnly) {
    znk_set_read_only(web::IdOf(*this), readOnly ? 1 : 0);
}

bool TMemo::ReadOnly() const {
    return znk_read_only(web::IdOf(*this)) != 0;
}

} // namespace platform
