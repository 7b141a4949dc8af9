// The text model: handlers write a control's text freely; the widget is
// rewritten once afterwards, and only when the text changed, so what the user
// selected survives a handler that writes the text already shown.

#include "ShownForm.h"

#include "platform/Edit.h"
#include "platform/Memo.h"

using namespace platform;
using driver::TSelection;

namespace {

// Empties the control and writes `text` back one character at a time, each
// step reading the text and appending to it, as the refresh rebuilds its fields.
template <class Control> void RebuildStepByStep(Control* control, const String& text) {
    control->Clear();
    for (char c : text)
        control->SetText(control->Text() + c);
}

class TextModel : public ShownForm {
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

TEST_F(TextModel, HandlersTextReachesTheWidgetOnlyAfterTheFlush) {
    edit->SetText("0x3F");
    memo->SetText("line");
    EXPECT_EQ(edit->Text(), "0x3F");
    EXPECT_EQ(driver::ShownText(edit), "");
    EXPECT_EQ(driver::ShownText(memo), "");
    FlushControls();
    EXPECT_EQ(driver::ShownText(edit), "0x3F");
    EXPECT_EQ(driver::ShownText(memo), "line");

    bool handlerSawOldWidgetText = false;
    Dispatch(
        [&](TObject*) {
            edit->SetText("0xC0");
            handlerSawOldWidgetText = driver::ShownText(edit) == "0x3F";
        },
        nullptr);
    EXPECT_TRUE(handlerSawOldWidgetText);
    EXPECT_EQ(driver::ShownText(edit), "0xC0");
}

TEST_F(TextModel, WidgetIsRewrittenOnlyWhenTheTextChanged) {
    edit->SetText("255");
    memo->SetText("0x41(A)  ");
    FlushControls();
    const driver::TTextWrites editWrites(edit);
    const driver::TTextWrites memoWrites(memo);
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
    driver::Select(edit, 2, 5);
    Dispatch([&](TObject*) { edit->SetText("11000000"); }, nullptr);
    EXPECT_EQ(driver::Selection(edit), (TSelection{2, 5}));
    EXPECT_EQ(driver::SelectedText(edit), "000");

    driver::Select(edit, 4, 4);
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "11000000"); }, nullptr);
    EXPECT_EQ(driver::Selection(edit), (TSelection{4, 4}));
    EXPECT_EQ(driver::Caret(edit), 4);
}

TEST_F(TextModel, SameTextKeepsTheUsersSelectionInAMemo) {
    const String text = "0xA8(П)  0x70(р)  0xB8(и)  ";
    memo->SetText(text);
    FlushControls();
    driver::Select(memo, 9, 16);
    Dispatch([&](TObject*) { memo->SetText(text); }, nullptr);
    EXPECT_EQ(driver::Selection(memo), (TSelection{9, 16}));
    EXPECT_EQ(driver::SelectedText(memo), "0x70(р)");

    Dispatch([&](TObject*) { RebuildStepByStep(memo, text); }, nullptr);
    EXPECT_EQ(driver::Selection(memo), (TSelection{9, 16}));
    EXPECT_EQ(driver::SelectedText(memo), "0x70(р)");
}

// Qt's plain text would give an ordinary space for a no-break space.
TEST_F(TextModel, CopyingFromAMemoGivesItsCharactersExactly) {
    memo->SetText("0xA0(\u00A0)  0xB9(№)\n0x41(A)  ");
    FlushControls();
    driver::Click(memo, {5, 5});
    driver::PressKey(driver::Key::A, driver::Ctrl);
    driver::SetClipboard("before");
    driver::PressKey(driver::Key::C, driver::Ctrl);
    const char* lineEnd = driver::Backend().clipboardEndsLinesInCrLf ? "\r\n" : "\n";
    EXPECT_EQ(driver::Clipboard(), std::string("0xA0(\u00A0)  0xB9(№)") + lineEnd + "0x41(A)  ");
    driver::Type("\u00A0x");
    EXPECT_EQ(memo->Text(), "\u00A0x") << "the model takes the user's text exactly too";
}

TEST_F(TextModel, StepByStepRebuildToANewTextShowsTheResult) {
    edit->SetText("00000000");
    FlushControls();
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "00100000"); }, nullptr);
    EXPECT_EQ(driver::ShownText(edit), "00100000");
    EXPECT_EQ(edit->Text(), "00100000");
}

TEST_F(TextModel, TypedTextReachesTheModelAtOnce) {
    driver::Click(edit, {5, 5});
    driver::Type("Да!");
    EXPECT_EQ(edit->Text(), "Да!");
    driver::Click(memo, {5, 5});
    driver::Type("ab");
    driver::PressKey(driver::Key::Return);
    driver::Type("Жц");
    EXPECT_EQ(memo->Text(), "ab\nЖц");
    driver::Click(edit, {100, 5});
    driver::PressKey(driver::Key::Backspace);
    EXPECT_EQ(edit->Text(), "Да");
}

// What the user typed is what the widget shows, so a handler writing that same
// text back must not rewrite the widget.
TEST_F(TextModel, HandlerWritingBackTypedTextKeepsTheSelection) {
    driver::Click(edit, {5, 5});
    driver::Type("Привет");
    driver::Select(edit, 1, 3);
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "Привет"); }, nullptr);
    EXPECT_EQ(driver::Selection(edit), (TSelection{1, 3}));
    EXPECT_EQ(driver::SelectedText(edit), "ри");

    driver::Click(memo, {5, 5});
    driver::Type("Hello");
    driver::Select(memo, 0, 4);
    Dispatch([&](TObject*) { RebuildStepByStep(memo, "Hello"); }, nullptr);
    EXPECT_EQ(driver::Selection(memo), (TSelection{0, 4}));
    EXPECT_EQ(driver::SelectedText(memo), "Hell");
}

// Clear always writes, even when the control already looks empty, so text the
// user typed behind the model's back cannot survive a handler that clears it.
TEST_F(TextModel, ClearAfterTypingEmptiesTheWidget) {
    driver::Click(edit, {5, 5});
    driver::Type("typed");
    driver::Click(memo, {5, 5});
    driver::Type("typed");
    Dispatch(
        [&](TObject*) {
            edit->Clear();
            memo->Clear();
        },
        nullptr);
    EXPECT_EQ(driver::ShownText(edit), "");
    EXPECT_EQ(driver::ShownText(memo), "");
}
