// TEdit's length limit and character filter, driven by typing and pasting.

#include "ShownForm.h"
#include "Typing.h"

#include "platform/Edit.h"
#include "platform/qt/NativeWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

class Edit : public ShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 200, 21);
        ShowActive();
        line()->setFocus();
    }

    QLineEdit* line() const { return static_cast<QLineEdit*>(WidgetOf(edit)); }

    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(line(), QKeySequence::Paste);
    }

    // Text placed as the program places it: through the model and the flush.
    void Show(const String& text) {
        edit->SetText(text);
        FlushControls();
    }

    TEdit* edit = nullptr;
};

} // namespace

TEST_F(Edit, MaxLengthStopsTyping) {
    edit->SetMaxLength(8);
    Type(line(), "abcdefghij");
    EXPECT_EQ(line()->text(), "abcdefgh");
    EXPECT_EQ(edit->Text(), "abcdefgh");
    EXPECT_EQ(line()->cursorPosition(), 8);
}

// The limit counts characters, not the bytes of the model's UTF-8.
TEST_F(Edit, MaxLengthCountsCyrillicLettersAsOneEach) {
    edit->SetMaxLength(4);
    Type(line(), "Привет");
    EXPECT_EQ(edit->Text(), "Прив");
}

TEST_F(Edit, MaxLengthStopsTypingInTheMiddleToo) {
    edit->SetMaxLength(5);
    Type(line(), "abde");
    line()->setCursorPosition(2);
    Type(line(), "cXY");
    EXPECT_EQ(line()->text(), "abcde");
    EXPECT_EQ(line()->cursorPosition(), 3);
}

TEST_F(Edit, TypingOverASelectionAtTheLimitReplacesIt) {
    edit->SetMaxLength(4);
    Type(line(), "abcd");
    line()->setSelection(1, 2);
    Type(line(), "XYZ");
    EXPECT_EQ(line()->text(), "aXYd");
}

struct PasteCase {
    const char* name;
    int limit;
    const char* before;
    int selectionStart, selectionLength; // length 0: caret at selectionStart
    const char* clipboard;
    const char* after;
    int caret;
};

class EditPaste : public Edit, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(EditPaste, InsertsOnlyWhatFits) {
    const PasteCase& c = GetParam();
    Show(c.before);
    edit->SetMaxLength(c.limit);
    if (c.selectionLength > 0)
        line()->setSelection(c.selectionStart, c.selectionLength);
    else
        line()->setCursorPosition(c.selectionStart);
    Paste(QString::fromUtf8(c.clipboard));
    EXPECT_EQ(line()->text(), QString::fromUtf8(c.after));
    EXPECT_EQ(edit->Text(), c.after);
    EXPECT_EQ(line()->cursorPosition(), c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditPaste,
    ::testing::Values(PasteCase{"AllFits", 8, "abc", 3, 0, "XYZ", "abcXYZ", 6},
                      PasteCase{"CutAtTheEnd", 8, "abcdef", 6, 0, "XYZW", "abcdefXY", 8},
                      PasteCase{"CutInTheMiddle", 6, "abcd", 2, 0, "XYZW", "abXYcd", 4},
                      PasteCase{"NothingFits", 4, "abcd", 1, 0, "XY", "abcd", 1},
                      PasteCase{"SelectionMakesRoom", 8, "abcdefgh", 2, 2, "XYZ", "abXYefgh", 4},
                      PasteCase{"SelectionOfAllMakesRoomForAll", 4, "abcd", 0, 4, "ПриветWorld", "Прив", 4},
                      PasteCase{"NoLimit", 0, "abc", 0, 0, "0123456789012345678901234567890123456789xyz",
                                "0123456789012345678901234567890123456789xyzabc", 43}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(Edit, ShorterLimitKeepsLongerTextWhichStaysDeletable) {
    Show("0123456789AB");
    edit->SetMaxLength(8);
    FlushControls();
    EXPECT_EQ(line()->text(), "0123456789AB");
    EXPECT_EQ(edit->Text(), "0123456789AB");

    Type(line(), "Z"); // still over the limit: refused
    EXPECT_EQ(line()->text(), "0123456789AB");
    QTest::keyClick(line(), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "0123456789A");
    line()->setCursorPosition(0);
    QTest::keyClick(line(), Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "123456789A");
    line()->setSelection(2, 6); // "345678"
    QTest::keyClick(line(), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "129A");
    Type(line(), "xyzw");
    EXPECT_EQ(edit->Text(), "12xyzw9A");
}

TEST_F(Edit, SettingTheLimitInForceKeepsTheSelection) {
    edit->SetMaxLength(8);
    Type(line(), "Привет");
    line()->setSelection(1, 3);
    for (int tick = 0; tick < 3; ++tick)
        Dispatch([&](TObject*) { edit->SetMaxLength(8); }, nullptr);
    EXPECT_EQ(line()->selectedText(), "рив");
    // A new limit, shorter or longer, keeps it as well.
    Dispatch([&](TObject*) { edit->SetMaxLength(4); }, nullptr);
    Dispatch([&](TObject*) { edit->SetMaxLength(40); }, nullptr);
    EXPECT_EQ(line()->selectedText(), "рив");
    EXPECT_EQ(edit->MaxLength(), 40);
}

TEST_F(Edit, ZeroMeansNoLimit) {
    edit->SetMaxLength(3);
    edit->SetMaxLength(0);
    EXPECT_EQ(edit->MaxLength(), 0);
    const QString longText(100, QChar('x'));
    Type(line(), longText);
    EXPECT_EQ(line()->text(), longText);
    edit->SetMaxLength(-5);
    EXPECT_EQ(edit->MaxLength(), 0);
}

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
} // namespace

TEST_F(Edit, RefusedCharacterTypedDoesNothing) {
    edit->SetCharFilter(IsDigit);
    Type(line(), "12");
    line()->setCursorPosition(1);
    Type(line(), "a");
    EXPECT_EQ(line()->text(), "12");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(line()->cursorPosition(), 1);
    // Over a selection the refused character does not delete it either.
    line()->selectAll();
    Type(line(), "я");
    EXPECT_EQ(line()->text(), "12");
    Type(line(), "3");
    EXPECT_EQ(edit->Text(), "3");
}

TEST_F(Edit, PasteThroughTheFilterInsertsTheAcceptedRest) {
    edit->SetCharFilter(IsDigit);
    Type(line(), "09");
    line()->setCursorPosition(1);
    Paste("a1b2-3");
    EXPECT_EQ(line()->text(), "01239");
    EXPECT_EQ(line()->cursorPosition(), 4);
}

TEST_F(Edit, FilterAndLimitTogetherCountOnlyAcceptedCharacters) {
    edit->SetCharFilter(IsDigit);
    edit->SetMaxLength(3);
    Paste("a1b2c3d4");
    EXPECT_EQ(edit->Text(), "123");
}
