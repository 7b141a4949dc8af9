// Read-only text fields, a TEdit and a TMemo: the user selects and copies,
// with the mouse and the keyboard, and sees the caret, but changes nothing;
// the program's text still shows.

#include "QtShownForm.h"
#include "Typing.h"

#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <set>
#include <string>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

// Steps apart by spaces: 'text types the text; anything else is a key
// combination as QKeySequence reads it.
void Drive(QWidget* widget, const QString& keys) {
    widget->setFocus();
    for (const QString& step : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (step.startsWith(u'\''))
            Type(widget, step.mid(1));
        else
            QTest::keySequence(widget, QKeySequence::fromString(step));
    }
}

void Drop(QWidget* widget, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent drop(QPointF(3, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(widget)->event(&drop);
}

// As UTF-8, which a failure prints as text.
std::string Copied(QWidget* widget, const QString& keys) {
    QGuiApplication::clipboard()->setText("(nothing copied)");
    Drive(widget, keys + " Ctrl+C");
    return QGuiApplication::clipboard()->text().toStdString();
}

// The pixel columns in which two pictures of one widget differ.
std::set<int> ColumnsThatDiffer(const QImage& a, const QImage& b) {
    std::set<int> columns;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                columns.insert(x);
    return columns;
}

class ReadOnly : public QtShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 120, 21);
        memo = Place<TMemo>(0, 30, 200, 100);
        edit->SetMaxLength(8);
        edit->SetCharFilter([](char32_t c) { return c != U'€'; });
        edit->SetText("0x3F");
        memo->SetText("0xE0(Д)  0x61(а)  ");
        edit->SetReadOnly(true);
        memo->SetReadOnly(true);
        ShowActive();
    }

    QLineEdit* line() const { return static_cast<QLineEdit*>(WidgetOf(edit)); }
    QPlainTextEdit* editor() const { return static_cast<QPlainTextEdit*>(WidgetOf(memo)); }

    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
};

// What a user may try on a field; none of it may change the text.
struct Attempt {
    const char* name;
    const char* keys;
    const char* clipboard = "";
    const char* dropped = nullptr;
};

class ReadOnlyAttempt : public ReadOnly, public ::testing::WithParamInterface<Attempt> {};

} // namespace

TEST_F(ReadOnly, SaysSo) {
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(memo->ReadOnly());
    edit->SetReadOnly(false);
    memo->SetReadOnly(false);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(memo->ReadOnly());
    Drive(line(), "End 'x");
    Drive(editor(), "Ctrl+End 'x");
    EXPECT_EQ(edit->Text(), "0x3Fx");
    EXPECT_EQ(memo->Text(), "0xE0(Д)  0x61(а)  x");
}

TEST_P(ReadOnlyAttempt, ChangesNothing) {
    const Attempt& attempt = GetParam();
    for (QWidget* widget : {static_cast<QWidget*>(line()), static_cast<QWidget*>(editor())}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(attempt.clipboard));
        Drive(widget, QString::fromUtf8(attempt.keys));
        if (attempt.dropped)
            Drop(widget, QString::fromUtf8(attempt.dropped));
    }
    EXPECT_EQ(line()->text().toStdString(), "0x3F");
    EXPECT_EQ(edit->Text(), "0x3F");
    EXPECT_EQ(editor()->toPlainText().toStdString(), "0xE0(Д)  0x61(а)  ");
    EXPECT_EQ(memo->Text(), "0xE0(Д)  0x61(а)  ");
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnly, ReadOnlyAttempt,
    ::testing::Values(Attempt{"Typing", "End 'zz Home 'Я"}, Attempt{"TypingOverAll", "Ctrl+A 'z"},
                      Attempt{"Pasting", "End Ctrl+V", "pasted\nlines"},
                      Attempt{"PastingOverAll", "Ctrl+A Ctrl+V", "x"},
                      Attempt{"ShiftInsert", "End Shift+Ins", "x"},
                      Attempt{"Backspace", "End Backspace Backspace"},
                      Attempt{"Delete", "Home Delete"},
                      Attempt{"CtrlBackspace", "End Ctrl+Backspace"},
                      Attempt{"CtrlDelete", "Home Ctrl+Del"}, Attempt{"Cutting", "Ctrl+A Ctrl+X"},
                      Attempt{"CuttingWithShiftDelete", "Ctrl+A Shift+Del"},
                      Attempt{"UndoAfterAll", "'z Ctrl+V Ctrl+Z Ctrl+Shift+Z", "y"},
                      Attempt{"Dropping", "", "", "dropped"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadOnly, KeyboardSelectsAndCopies) {
    EXPECT_EQ(Copied(line(), "Ctrl+A"), "0x3F");
    EXPECT_EQ(Copied(line(), "End Shift+Left Shift+Left"), "3F");
    EXPECT_EQ(Copied(line(), "Home Right Shift+End"), "x3F");
    EXPECT_EQ(Copied(editor(), "Ctrl+A"), "0xE0(Д)  0x61(а)  ");
    EXPECT_EQ(Copied(editor(), "Ctrl+Home Shift+Right Shift+Right Shift+Right Shift+Right"),
              "0xE0");
    EXPECT_EQ(Copied(editor(), "Ctrl+End Left Left Shift+Left Shift+Left Shift+Left"), "(а)");
}

// The program writes a read-only field as any other, and a rewrite with the
// text it already shows leaves the user's selection.
TEST_F(ReadOnly, ProgramTextShowsAndSelectionSurvivesTheSameText) {
    Drive(line(), "End Shift+Left");
    edit->SetText("0x3");
    edit->SetText("0x3F");
    FlushControls();
    EXPECT_EQ(line()->selectedText().toStdString(), "F");
    edit->SetText("0xC0");
    memo->SetText("0x41(A)  ");
    FlushControls();
    EXPECT_EQ(line()->text().toStdString(), "0xC0");
    EXPECT_EQ(editor()->toPlainText().toStdString(), "0x41(A)  ");
}

// The caret is where the user's keys put it, shown as an editable field
// shows its own: the same pixel columns change when it moves from one place
// to another, in the read-only field and in a plain editable one beside it.
TEST_F(ReadOnly, ShowsTheCaretWhereAnEditableFieldDoes) {
    auto* plainLine = new QLineEdit(WidgetOf(*form));
    plainLine->setGeometry(0, 140, 120, 21);
    plainLine->setFont(line()->font());
    plainLine->setText(line()->text());
    auto* plainEditor = new QPlainTextEdit(WidgetOf(*form));
    plainEditor->setGeometry(0, 170, 200, 100);
    plainEditor->setFont(editor()->font());
    plainEditor->setPlainText(editor()->toPlainText());
    plainLine->show();
    plainEditor->show();

    // Each picture is taken just after the caret moved, when a blinking caret is on.
    const auto lineAt = [](QLineEdit* field, int position) {
        field->setFocus();
        field->setCursorPosition(position);
        QApplication::processEvents();
        return field->grab().toImage();
    };
    const auto editorAt = [](QPlainTextEdit* field, int position) {
        field->setFocus();
        QTextCursor cursor = field->textCursor();
        cursor.setPosition(position);
        field->setTextCursor(cursor);
        QApplication::processEvents();
        return field->grab().toImage();
    };
    const std::set<int> moved = ColumnsThatDiffer(lineAt(line(), 1), lineAt(line(), 3));
    EXPECT_FALSE(moved.empty());
    EXPECT_EQ(moved, ColumnsThatDiffer(lineAt(plainLine, 1), lineAt(plainLine, 3)));
    const std::set<int> movedInMemo =
        ColumnsThatDiffer(editorAt(editor(), 1), editorAt(editor(), 3));
    EXPECT_FALSE(movedInMemo.empty());
    EXPECT_EQ(movedInMemo, ColumnsThatDiffer(editorAt(plainEditor, 1), editorAt(plainEditor, 3)));
}
