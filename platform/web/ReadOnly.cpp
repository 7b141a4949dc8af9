#include "platform/Edit.h"
#include "platform/Memo.h"

#include "platform/web/NativeWidget.h"

namespace platform {

// A read-only field of the browser keeps its caret and selection and copies;
// it takes no typing, paste, cut or drop.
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
