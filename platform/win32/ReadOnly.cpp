// The read-only switch of the text fields. A read-only edit keeps its caret
// and its keyboard selection, and Windows' own copy, and takes no change
// from the user; the entry's guard passes every message of one straight on.

#include "platform/Edit.h"
#include "platform/Memo.h"

#include "platform/win32/NativeWidget.h"

namespace platform {

namespace {

void SetReadOnlyStyle(const TControl& control, bool readOnly) {
    if (HWND hwnd = win32::HwndOf(control.Widget()))
        SendMessageW(hwnd, EM_SETREADONLY, readOnly, 0);
}

bool HasReadOnlyStyle(const TControl& control) {
    HWND hwnd = win32::HwndOf(control.Widget());
    return hwnd && (GetWindowLongW(hwnd, GWL_STYLE) & ES_READONLY);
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
