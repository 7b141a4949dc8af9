// The text model: handlers write a control's text freely; the window is
// rewritten once afterwards, and only when the text changed, so what the user
// selected survives a handler that writes the text already shown.

#include "Win32ShownForm.h"

#include "platform/Edit.h"
#include "platform/Memo.h"

using namespace platform;
using wintest::TextOf;

namespace {

// Empties the control and writes `text` back one character at a time, each
// step reading the text and appending to it, as the refresh rebuilds its fields.
template <class Control> void RebuildStepByStep(Control* control, const String& text) {
    control->Clear();
    for (char c : text)
        control->SetText(control->Text() + c);
}

struct Selection {
    DWORD start = 0, end = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};

Selection SelectionOf(HWND edit) {
    Selection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

class TextModel : public Win32ShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 120, 21);
        memo = Place<TMemo>(0, 30, 200, 100);
        ShowActive();
    }

    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
};

} // namespace

TEST_F(TextModel, HandlersTextReachesTheWindowOnlyAfterTheFlush) {
    edit->SetText("0x3F");
    memo->SetText("line");
    EXPECT_EQ(edit->Text(), "0x3F");
    EXPECT_EQ(TextOf(Hwnd(edit)), L"");
    EXPECT_EQ(TextOf(Hwnd(memo)), L"");
    FlushControls();
    EXPECT_EQ(TextOf(Hwnd(edit)), L"0x3F");
    EXPECT_EQ(TextOf(Hwnd(memo)), L"line");

    bool handlerSawOldWindowText = false;
    Dispatch(
        [&](TObject*) {
            edit->SetText("0xC0");
            handlerSawOldWindowText = TextOf(Hwnd(edit)) == L"0x3F";
        },
        nullptr);
    EXPECT_TRUE(handlerSawOldWindowText);
    EXPECT_EQ(TextOf(Hwnd(edit)), L"0xC0");
}

TEST_F(TextModel, WindowIsRewrittenOnlyWhenTheTextChanged) {
    edit->SetText("255");
    memo->SetText("0x41(A)  ");
    FlushControls();
    MessageCount editWrites(Hwnd(edit), WM_SETTEXT);
    MessageCount memoWrites(Hwnd(memo), WM_SETTEXT);
    // Through other texts and back within one handler: nothing to show.
    Dispatch(
        [&](TObject*) {
            edit->SetText("0");
            edit->SetText("255");
            memo->Clear();
            memo->SetText("0x41(A)  ");
        },
        nullptr);
    EXPECT_EQ(editWrites.Count(), 0);
    EXPECT_EQ(memoWrites.Count(), 0);
    Dispatch([&](TObject*) { edit->SetText("254"); }, nullptr);
    EXPECT_EQ(editWrites.Count(), 1);
    EXPECT_EQ(memoWrites.Count(), 0);
}

TEST_F(TextModel, SameTextKeepsTheUsersSelectionAndCaretInAnEdit) {
    edit->SetText("11000000");
    FlushControls();
    SendMessageW(Hwnd(edit), EM_SETSEL, 2, 5);
    Dispatch([&](TObject*) { edit->SetText("11000000"); }, nullptr);
    EXPECT_EQ(SelectionOf(Hwnd(edit)), (Selection{2, 5}));

    SendMessageW(Hwnd(edit), EM_SETSEL, 4, 4);
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "11000000"); }, nullptr);
    EXPECT_EQ(SelectionOf(Hwnd(edit)), (Selection{4, 4}));
}

TEST_F(TextModel, SameTextKeepsTheUsersSelectionInAMemo) {
    const String text = "0xA8(П)  0x70(р)  0xB8(и)  ";
    memo->SetText(text);
    FlushControls();
    SendMessageW(Hwnd(memo), EM_SETSEL, 9, 16);
    Dispatch([&](TObject*) { memo->SetText(text); }, nullptr);
    EXPECT_EQ(SelectionOf(Hwnd(memo)), (Selection{9, 16}));

    Dispatch([&](TObject*) { RebuildStepByStep(memo, text); }, nullptr);
    EXPECT_EQ(SelectionOf(Hwnd(memo)), (Selection{9, 16}));
}

TEST_F(TextModel, StepByStepRebuildToANewTextShowsTheResult) {
    edit->SetText("00000000");
    FlushControls();
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "00100000"); }, nullptr);
    EXPECT_EQ(TextOf(Hwnd(edit)), L"00100000");
    EXPECT_EQ(edit->Text(), "00100000");
}

TEST_F(TextModel, TypedTextReachesTheModelAtOnce) {
    wintest::Click(Hwnd(edit), {5, 5});
    wintest::Type("Да!");
    EXPECT_EQ(edit->Text(), "Да!");
    wintest::Click(Hwnd(memo), {5, 5});
    wintest::Type("ab");
    wintest::Key(VK_RETURN);
    wintest::Type("Жц");
    EXPECT_EQ(memo->Text(), "ab\nЖц");
    wintest::Click(Hwnd(edit), {100, 5});
    wintest::Key(VK_BACK);
    EXPECT_EQ(edit->Text(), "Да");
}

// What the user typed is what the window shows, so a handler writing that same
// text back must not rewrite the window.
TEST_F(TextModel, HandlerWritingBackTypedTextKeepsTheSelection) {
    wintest::Click(Hwnd(edit), {5, 5});
    wintest::Type("Привет");
    SendMessageW(Hwnd(edit), EM_SETSEL, 1, 3);
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "Привет"); }, nullptr);
    EXPECT_EQ(SelectionOf(Hwnd(edit)), (Selection{1, 3}));

    wintest::Click(Hwnd(memo), {5, 5});
    wintest::Type("Hello");
    SendMessageW(Hwnd(memo), EM_SETSEL, 0, 4);
    Dispatch([&](TObject*) { RebuildStepByStep(memo, "Hello"); }, nullptr);
    EXPECT_EQ(SelectionOf(Hwnd(memo)), (Selection{0, 4}));
}

// Clear always writes, even when the control already looks empty, so text the
// user typed behind the model's back cannot survive a handler that clears it.
TEST_F(TextModel, ClearAfterTypingEmptiesTheWindow) {
    wintest::Click(Hwnd(edit), {5, 5});
    wintest::Type("typed");
    wintest::Click(Hwnd(memo), {5, 5});
    wintest::Type("typed");
    Dispatch(
        [&](TObject*) {
            edit->Clear();
            memo->Clear();
        },
        nullptr);
    EXPECT_EQ(TextOf(Hwnd(edit)), L"");
    EXPECT_EQ(TextOf(Hwnd(memo)), L"");
}
