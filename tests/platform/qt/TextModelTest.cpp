// The text model: handlers write a control's text freely; the widget is
// rewritten once afterwards, and only when the text changed, so what the user
// selected survives a handler that writes the text already shown.

#include "QtShownForm.h"
#include "Typing.h"

#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/qt/NativeWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

QLineEdit* Line(TControl* control) {
    return static_cast<QLineEdit*>(WidgetOf(control));
}
QPlainTextEdit* Editor(TControl* control) {
    return static_cast<QPlainTextEdit*>(WidgetOf(control));
}

// Empties the control and writes `text` back one character at a time, each
// step reading the text and appending to it, as the refresh rebuilds its fields.
template <class Control> void RebuildStepByStep(Control* control, const String& text) {
    control->Clear();
    for (char c : text)
        control->SetText(control->Text() + c);
}

class TextModel : public QtShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 120, 21);
        memo = Place<TMemo>(0, 30, 200, 100);
        ShowActive();
    }

    void SelectInMemo(int from, int to) {
        QTextCursor cursor = Editor(memo)->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Editor(memo)->setTextCursor(cursor);
    }

    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
};

} // namespace

TEST_F(TextModel, HandlersTextReachesTheWidgetOnlyAfterTheFlush) {
    edit->SetText("0x3F");
    memo->SetText("line");
    EXPECT_EQ(edit->Text(), "0x3F");
    EXPECT_EQ(Line(edit)->text(), "");
    EXPECT_EQ(Editor(memo)->toPlainText(), "");
    FlushControls();
    EXPECT_EQ(Line(edit)->text(), "0x3F");
    EXPECT_EQ(Editor(memo)->toPlainText(), "line");

    bool handlerSawOldWidgetText = false;
    Dispatch(
        [&](TObject*) {
            edit->SetText("0xC0");
            handlerSawOldWidgetText = Line(edit)->text() == "0x3F";
        },
        nullptr);
    EXPECT_TRUE(handlerSawOldWidgetText);
    EXPECT_EQ(Line(edit)->text(), "0xC0");
}

TEST_F(TextModel, WidgetIsRewrittenOnlyWhenTheTextChanged) {
    edit->SetText("255");
    memo->SetText("0x41(A)  ");
    FlushControls();
    QSignalSpy editWrites(Line(edit), &QLineEdit::textChanged);
    QSignalSpy memoWrites(Editor(memo), &QPlainTextEdit::textChanged);
    // Through other texts and back within one handler: nothing to show.
    Dispatch(
        [&](TObject*) {
            edit->SetText("0");
            edit->SetText("255");
            memo->Clear();
            memo->SetText("0x41(A)  ");
        },
        nullptr);
    EXPECT_EQ(editWrites.count(), 0);
    EXPECT_EQ(memoWrites.count(), 0);
    Dispatch([&](TObject*) { edit->SetText("254"); }, nullptr);
    EXPECT_EQ(editWrites.count(), 1);
    EXPECT_EQ(memoWrites.count(), 0);
}

TEST_F(TextModel, SameTextKeepsTheUsersSelectionAndCaretInAnEdit) {
    edit->SetText("11000000");
    FlushControls();
    Line(edit)->setSelection(2, 3);
    Dispatch([&](TObject*) { edit->SetText("11000000"); }, nullptr);
    EXPECT_EQ(Line(edit)->selectionStart(), 2);
    EXPECT_EQ(Line(edit)->selectedText(), "000");

    Line(edit)->setCursorPosition(4);
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "11000000"); }, nullptr);
    EXPECT_EQ(Line(edit)->cursorPosition(), 4);
    EXPECT_FALSE(Line(edit)->hasSelectedText());
}

TEST_F(TextModel, SameTextKeepsTheUsersSelectionInAMemo) {
    const String text = "0xA8(П)  0x70(р)  0xB8(и)  ";
    memo->SetText(text);
    FlushControls();
    SelectInMemo(9, 16);
    Dispatch([&](TObject*) { memo->SetText(text); }, nullptr);
    EXPECT_EQ(Editor(memo)->textCursor().selectedText(), "0x70(р)");

    Dispatch([&](TObject*) { RebuildStepByStep(memo, text); }, nullptr);
    EXPECT_EQ(Editor(memo)->textCursor().selectionStart(), 9);
    EXPECT_EQ(Editor(memo)->textCursor().selectedText(), "0x70(р)");
}

// Qt's plain text would give an ordinary space for a no-break space.
TEST_F(TextModel, CopyingFromAMemoGivesItsCharactersExactly) {
    const String text = "0xA0(\u00A0)  0xB9(№)\n0x41(A)  ";
    memo->SetText(text);
    FlushControls();
    Editor(memo)->setFocus();
    Editor(memo)->selectAll();
    QTest::keySequence(Editor(memo), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(text));
    Type(Editor(memo), "\u00A0x");
    EXPECT_EQ(memo->Text(), "\u00A0x") << "the model takes the user's text exactly too";
}

TEST_F(TextModel, StepByStepRebuildToANewTextShowsTheResult) {
    edit->SetText("00000000");
    FlushControls();
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "00100000"); }, nullptr);
    EXPECT_EQ(Line(edit)->text(), "00100000");
    EXPECT_EQ(edit->Text(), "00100000");
}

TEST_F(TextModel, TypedTextReachesTheModelAtOnce) {
    Type(Line(edit), "Да!");
    EXPECT_EQ(edit->Text(), "Да!");
    Type(Editor(memo), "ab");
    QTest::keyClick(Editor(memo), Qt::Key_Return);
    Type(Editor(memo), "Жц");
    EXPECT_EQ(memo->Text(), "ab\nЖц");
    QTest::keyClick(Line(edit), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "Да");
}

// What the user typed is what the widget shows, so a handler writing that same
// text back must not rewrite the widget.
TEST_F(TextModel, HandlerWritingBackTypedTextKeepsTheSelection) {
    Type(Line(edit), "Привет");
    Line(edit)->setSelection(1, 2);
    Dispatch([&](TObject*) { RebuildStepByStep(edit, "Привет"); }, nullptr);
    EXPECT_EQ(Line(edit)->selectedText(), "ри");

    Type(Editor(memo), "Hello");
    SelectInMemo(0, 4);
    Dispatch([&](TObject*) { RebuildStepByStep(memo, "Hello"); }, nullptr);
    EXPECT_EQ(Editor(memo)->textCursor().selectedText(), "Hell");
}

// Clear always writes, even when the control already looks empty, so text the
// user typed behind the model's back cannot survive a handler that clears it.
TEST_F(TextModel, ClearAfterTypingEmptiesTheWidget) {
    Type(Line(edit), "typed");
    Type(Editor(memo), "typed");
    Dispatch(
        [&](TObject*) {
            edit->Clear();
            memo->Clear();
        },
        nullptr);
    EXPECT_EQ(Line(edit)->text(), "");
    EXPECT_EQ(Editor(memo)->toPlainText(), "");
}
