// Read-only fields on Win32: the messages another program may send change
// nothing.

#include "../ReadOnlyFields.h"

#include "Input.h"

#include "platform/win32/NativeWidget.h"

using platform::win32::WindowOf;

TEST_F(ReadOnly, PasteAndClearMessagesChangeNothing) {
    wintest::SetClipboardText(L"x€y");
    for (HWND field : {WindowOf(edit), WindowOf(memo)}) {
        SendMessageW(field, EM_SETSEL, 0, -1);
        SendMessageW(field, WM_PASTE, 0, 0);
        SendMessageW(field, WM_CLEAR, 0, 0);
        SendMessageW(field, WM_CUT, 0, 0);
        SendMessageW(field, WM_CHAR, L'q', 0);
    }
    ExpectUnchanged();
}
