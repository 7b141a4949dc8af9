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

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A field as the program left it, then one insertion by the user.
struct EntryCase {
    const char* name;
    int limit;
    const char* before;
    int selectionStart, selectionLength; // length 0: caret at selectionStart
    const char* inserted;                // typed or pasted
    const char* after;
    int caret;                           // -1: not checked
    bool digitsOnly = false;             // the character filter
};

class EditEntry : public Edit, public ::testing::WithParamInterface<EntryCase> {
protected:
    void Prepare() {
        const EntryCase& c = GetParam();
        Show(c.before);
        edit->SetMaxLength(c.limit);
        if (c.digitsOnly)
            edit->SetCharFilter(IsDigit);
        if (c.selectionLength > 0)
            line()->setSelection(c.selectionStart, c.selectionLength);
        else
            line()->setCursorPosition(c.selectionStart);
    }

    void ExpectAfter() {
        const EntryCase& c = GetParam();
        EXPECT_EQ(line()->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(edit->Text(), c.after);
        if (c.caret >= 0) {
            EXPECT_EQ(line()->cursorPosition(), c.caret);
        }
    }
};

std::string CaseName(const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; }

class EditTyping : public EditEntry {};
class EditPaste : public EditEntry {};

} // namespace

TEST_P(EditTyping, InsertsOnlyWhatFitsAndPasses) {
    Prepare();
    Type(line(), GetParam().inserted);
    ExpectAfter();
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditTyping,
    ::testing::Values(EntryCase{"StopsAtTheLimit", 8, "", 0, 0, "abcdefghij", "abcdefgh", 8},
                      // The limit counts characters, not the bytes of the model's UTF-8.
                      EntryCase{"CountsCyrillicLettersAsOneEach", 4, "", 0, 0, "Привет", "Прив", 4},
                      EntryCase{"StopsInTheMiddleToo", 5, "abde", 2, 0, "cXY", "abcde", 3},
                      EntryCase{"OverASelectionAtTheLimitReplacesIt", 4, "abcd", 1, 2, "XYZ", "aXYd", 3},
                      EntryCase{"RefusedCharacterDoesNothing", 0, "12", 1, 0, "a", "12", 1, true},
                      // Over a selection the refused character does not delete it either.
                      EntryCase{"RefusedCharacterOverASelectionDeletesNothing", 0, "12", 0, 2, "я", "12", -1, true},
                      EntryCase{"AcceptedCharacterReplacesTheSelection", 0, "12", 0, 2, "3", "3", 1, true}),
    CaseName);

TEST_P(EditPaste, InsertsOnlyWhatFitsAndPasses) {
    Prepare();
    Paste(QString::fromUtf8(GetParam().inserted));
    ExpectAfter();
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditPaste,
    ::testing::Values(EntryCase{"AllFits", 8, "abc", 3, 0, "XYZ", "abcXYZ", 6},
                      EntryCase{"CutAtTheEnd", 8, "abcdef", 6, 0, "XYZW", "abcdefXY", 8},
                      EntryCase{"CutInTheMiddle", 6, "abcd", 2, 0, "XYZW", "abXYcd", 4},
                      EntryCase{"NothingFits", 4, "abcd", 1, 0, "XY", "abcd", 1},
                      EntryCase{"SelectionMakesRoom", 8, "abcdefgh", 2, 2, "XYZ", "abXYefgh", 4},
                      EntryCase{"SelectionOfAllMakesRoomForAll", 4, "abcd", 0, 4, "ПриветWorld", "Прив", 4},
                      EntryCase{"NoLimit", 0, "abc", 0, 0, "0123456789012345678901234567890123456789xyz",
                                "0123456789012345678901234567890123456789xyzabc", 43},
                      EntryCase{"FilterInsertsTheAcceptedRest", 0, "09", 1, 0, "a1b2-3", "01239", 4, true},
                      // Only accepted characters count against the limit.
                      EntryCase{"FilterAndLimitTogether", 3, "", 0, 0, "a1b2c3d4", "123", 3, true}),
    CaseName);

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
