#include "platform/RichEdit.h"

#include "platform/win32/NativeWidget.h"

#include <richedit.h>

namespace platform {

namespace {
constexpr DWORD RichEditStyle = WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
} // namespace

TRichEdit::TRichEdit(TComponent* owner) : TMemo(owner) {
    // The rich edit's window class comes with its library, loaded for good on first use.
    static const HMODULE library = LoadLibraryW(L"Msftedit.dll");
    (void)library;
    TNativeWidget& native = *Widget();
    win32::Recreate(native, L"RICHEDIT50W", RichEditStyle, WS_EX_CLIENTEDGE);
    // A rich edit tells of changes only when asked to.
    SendMessageW(native.hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
    lines_.OnChange([this] { SetText(lines_.Text()); });
}

} // namespace platform
