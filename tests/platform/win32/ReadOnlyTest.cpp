// Read-only text fields, a TEdit and a TMemo: the user selects and copies,
// with the mouse and the keyboard, and has a caret, but changes nothing; the
// program's text still shows.

#include "Win32ShownForm.h"

#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/win32/WideText.h"

using namespace platform;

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

std::wstring Copied(std::initializer_list<std::pair<WORD, std::initializer_list<WORD>>> keys) {
    wintest::SetClipboardText(L"(nothing copied)");
    for (const auto& [key, modifiers] : keys)
        wintest::Key(key, modifiers);
    wintest::Key('C', {VK_CONTROL});
    return wintest::ClipboardText();
}

class ReadOnly : public Win32ShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 120, 21);
        memo = Place<TMemo>(0, 30, 200, 100);
        // A limit and a filter that a paste here would be cut down by: the
        // entry's guard must not make the cut-down paste itself.
        edit->SetMaxLength(8);
        edit->SetCharFilter([](char32_t c) { return c != U'€'; });
        edit->SetText("0x3F");
        memo->SetText("0xE0(Д)  0x61(а)  ");
        edit->SetReadOnly(true);
        memo->SetReadOnly(true);
        ShowActive();
        FlushControls();
    }

    void ExpectUnchanged() {
        EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"0x3F");
        EXPECT_EQ(edit->Text(), "0x3F");
        EXPECT_EQ(wintest::TextOf(Hwnd(memo)), L"0xE0(Д)  0x61(а)  ");
        EXPECT_EQ(memo->Text(), "0xE0(Д)  0x61(а)  ");
    }

    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
};

} // namespace

TEST_F(ReadOnly, SaysSo) {
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(memo->ReadOnly());
    edit->SetReadOnly(false);
    memo->SetReadOnly(false);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(memo->ReadOnly());
    wintest::Click(Hwnd(edit), {5, 5});
    wintest::Key(VK_END);
    wintest::Type("x");
    EXPECT_EQ(edit->Text(), "0x3Fx");
}

// Every way a user changes an edit's text, in both fields.
TEST_F(ReadOnly, KeysChangeNothing) {
    for (HWND field : {Hwnd(edit), Hwnd(memo)}) {
        wintest::Click(field, {5, 5});
        wintest::SetClipboardText(L"pa€€€€€€€€€sted\r\nlines");
        wintest::Key(VK_END, {VK_CONTROL});
        wintest::Type("zz");
        wintest::Key(VK_HOME, {VK_CONTROL});
        wintest::Type("Я");
        wintest::Key('V', {VK_CONTROL});
        wintest::Key(VK_INSERT, {VK_SHIFT});
        wintest::Key(VK_DELETE);
        wintest::Key(VK_END, {VK_CONTROL});
        wintest::Key(VK_BACK);
        wintest::Key(VK_BACK, {VK_CONTROL});
        wintest::Key('Z', {VK_CONTROL});
        wintest::Key('A', {VK_CONTROL});
        wintest::Key('X', {VK_CONTROL});
        wintest::Key(VK_DELETE, {VK_SHIFT});
        wintest::Type("z");
    }
    ExpectUnchanged();
}

// Messages another program may send change nothing either.
TEST_F(ReadOnly, PasteAndClearMessagesChangeNothing) {
    wintest::SetClipboardText(L"x€y");
    for (HWND field : {Hwnd(edit), Hwnd(memo)}) {
        SendMessageW(field, EM_SETSEL, 0, -1);
        SendMessageW(field, WM_PASTE, 0, 0);
        SendMessageW(field, WM_CLEAR, 0, 0);
        SendMessageW(field, WM_CUT, 0, 0);
        SendMessageW(field, WM_CHAR, L'q', 0);
    }
    ExpectUnchanged();
}

TEST_F(ReadOnly, KeyboardSelectsAndCopies) {
    wintest::Click(Hwnd(edit), {5, 5});
    EXPECT_EQ(Copied({{'A', {VK_CONTROL}}}), L"0x3F");
    EXPECT_EQ(Copied({{VK_END, {}}, {VK_LEFT, {VK_SHIFT}}, {VK_LEFT, {VK_SHIFT}}}), L"3F");
    wintest::Click(Hwnd(memo), {5, 5});
    EXPECT_EQ(Copied({{'A', {VK_CONTROL}}}), L"0xE0(Д)  0x61(а)  ");
    EXPECT_EQ(Copied({{VK_HOME, {VK_CONTROL}},
                      {VK_RIGHT, {VK_SHIFT}},
                      {VK_RIGHT, {VK_SHIFT}},
                      {VK_RIGHT, {VK_SHIFT}},
                      {VK_RIGHT, {VK_SHIFT}}}),
              L"0xE0");
    ExpectUnchanged();
}

// The focused read-only field has the caret, and the keys move it as they
// move an editable field's.
TEST_F(ReadOnly, HasTheCaretWhereAnEditableFieldHasIt) {
    auto* plain = Place<TEdit>(0, 140, 120, 21);
    plain->SetText("0x3F");
    FlushControls();
    const auto caretAt = [](HWND field, WORD key) {
        wintest::Click(field, {5, 5});
        wintest::Key(key);
        return CaretNow();
    };
    for (WORD key : {VK_HOME, VK_END}) {
        const Caret readOnly = caretAt(Hwnd(edit), key);
        const Caret editable = caretAt(Hwnd(plain), key);
        EXPECT_EQ(readOnly.owner, Hwnd(edit));
        EXPECT_EQ(editable.owner, Hwnd(plain));
        EXPECT_EQ(readOnly.place.left, editable.place.left) << "key " << key;
    }
    const Caret home = caretAt(Hwnd(memo), VK_HOME);
    const Caret end = caretAt(Hwnd(memo), VK_END);
    EXPECT_EQ(home.owner, Hwnd(memo));
    EXPECT_GT(end.place.left, home.place.left);
}

// The program writes a read-only field as any other, and a rewrite with the
// text it already shows leaves the user's selection.
TEST_F(ReadOnly, ProgramTextShowsAndSelectionSurvivesTheSameText) {
    wintest::Click(Hwnd(edit), {5, 5});
    wintest::Key(VK_END);
    wintest::Key(VK_LEFT, {VK_SHIFT});
    edit->SetText("0x3");
    edit->SetText("0x3F");
    FlushControls();
    DWORD start = 0, finish = 0;
    SendMessageW(Hwnd(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&finish));
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(finish, 4u);
    edit->SetText("0xC0");
    memo->SetText("0x41(A)  ");
    FlushControls();
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"0xC0");
    EXPECT_EQ(wintest::TextOf(Hwnd(memo)), L"0x41(A)  ");
}
