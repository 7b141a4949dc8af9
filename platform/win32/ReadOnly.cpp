// The read-only switch of the text fields. A read-only edit keeps its caret
// and its keyboard selection, and Windows' own copy, and takes no change
// from the user; the entry's guard passes every message of one straight on.

#include "platform/Edit.h"
#include "platform/Memo.h"

#include "platform/win32/NativeWidget.h"

namespace platform {

namespace {

// Until the window exists, the style it is to be created with.
void SetReadOnlyStyle(const TControl& control, bool readOnly) {
    TNativeWidget* native = control.Widget();
    if (!native)
        return;
    if (native->hwnd)
        SendMessageW(native->hwnd, EM_SETREADONLY, readOnly, 0);
    else
        native->style = readOnly ? native->style | ES_READONLY : native->style & ~ES_READONLY;
}

bool HasReadOnlyStyle(const TControl& control) {
    const TNativeWidget* native = control.Widget();
    if (!native)
        return false;
    const DWORD style =
        native->hwnd ? static_cast<DWORD>(GetWindowLongW(native->hwnd, GWL_STYLE)) : native->style;
    return style & ES_READONLY;
}

} // namespace

void TEdit::SetReadOnly(bool readOnly) {
    SetReadOnlyStyle(*this, readOnly);
}

bool TEdit::ReadOnly() const {
    return HasReadOnlyStyle(*this);
}

void TMemo::SetReadOnly(bool readOnly) {
    SetReadOnlyStyle(*this, readOnly);
}

bool TMemo::ReadOnly() const {
    return HasReadOnlyStyle(*this);
}

} // namespace platform
