// Read-only fields on Win32: the messages another program may send change
// nothing, and the focused field owns the system caret, placed as an editable
// field's.

#include "../ReadOnlyFields.h"

#include "Input.h"

#include "platform/win32/NativeWidget.h"

using platform::win32::WindowOf;

namespace {

// The caret of this thread: the window that has it and its place, in that
// window's client pixels.
struct Caret {
    HWND owner = nullptr;
    RECT place{};
};

Caret CaretNow() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return {info.hwndCaret, info.rcCaret};
}

} // namespace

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

// The focused read-only field has the caret, and the keys move it as they
// move an editable field's.
TEST_F(ReadOnly, HasTheCaretWhereAnEditableFieldHasIt) {
    auto* plain = Place<platform::TEdit>(0, 140, 120, 21);
    plain->SetText("0x3F");
    platform::FlushControls();
    const auto caretAt = [](HWND field, WORD key) {
        wintest::Click(field, {5, 5});
        wintest::Key(key);
        return CaretNow();
    };
    for (WORD key : {VK_HOME, VK_END}) {
        const Caret readOnly = caretAt(WindowOf(edit), key);
        const Caret editable = caretAt(WindowOf(plain), key);
        EXPECT_EQ(readOnly.owner, WindowOf(edit));
        EXPECT_EQ(editable.owner, WindowOf(plain));
        EXPECT_EQ(readOnly.place.left, editable.place.left) << "key " << key;
    }
    const Caret home = caretAt(WindowOf(memo), VK_HOME);
    const Caret end = caretAt(WindowOf(memo), VK_END);
    EXPECT_EQ(home.owner, WindowOf(memo));
    EXPECT_GT(end.place.left, home.place.left);
}
