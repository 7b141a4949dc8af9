// TComboBox: completion from the items as the user types, and choosing with
// the arrow keys, with ItemIndex and Text following at once.

#include "QtShownForm.h"

#include "platform/ComboBox.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

class ComboBox : public QtShownForm {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(0, 0, 81, 21);
        for (const char* item : {"8", "12", "16", "20", "24", "40"})
            combo->Items().Add(item);
        combo->SetItemIndex(0);
        ShowActive();
        widget()->setFocus(Qt::TabFocusReason);
        line()->selectAll(); // as after moving into the field with Tab
    }

    QComboBox* widget() const { return static_cast<QComboBox*>(WidgetOf(combo)); }
    QLineEdit* line() const { return widget()->lineEdit(); }

    void ExpectShown(int itemIndex, const char* text, const char* selected) {
        EXPECT_EQ(combo->ItemIndex(), itemIndex);
        EXPECT_EQ(combo->Text(), text);
        EXPECT_EQ(line()->text(), QString::fromUtf8(text));
        EXPECT_EQ(line()->selectedText(), QString::fromUtf8(selected));
    }

    TComboBox* combo = nullptr;
};

} // namespace

TEST_F(ComboBox, StartsWithTheChosenItemsText) {
    ExpectShown(0, "8", "8");
    EXPECT_EQ(widget()->count(), 6);
}

TEST_F(ComboBox, TypingCompletesToTheFirstMatchingItemAndSelectsTheRest) {
    QTest::keyClick(widget(), '1');
    ExpectShown(1, "12", "2");
    QTest::keyClick(widget(), '6');
    ExpectShown(2, "16", ""); // the whole item typed: nothing left to select
    QTest::keyClick(widget(), '4');
    // "164" begins no item: the character is simply typed and nothing is chosen.
    ExpectShown(-1, "164", "");
    EXPECT_EQ(line()->cursorPosition(), 3);
}

TEST_F(ComboBox, TypingWithoutSelectionAppendsBeforeCompleting) {
    line()->setCursorPosition(1);
    QTest::keyClick(widget(), '0'); // "80" begins no item
    ExpectShown(-1, "80", "");
    QTest::keyClick(widget(), Qt::Key_Backspace);
    QTest::keyClick(widget(), Qt::Key_Backspace);
    ExpectShown(-1, "", "");
    QTest::keyClick(widget(), '4');
    ExpectShown(5, "40", "0");
}

TEST_F(ComboBox, CharacterThatCompletesNothingIsTypedAndChoosesNone) {
    QTest::keyClick(widget(), '9');
    ExpectShown(-1, "9", "");
    EXPECT_EQ(line()->cursorPosition(), 1);
    QTest::keyClick(widget(), 'x');
    ExpectShown(-1, "9x", "");
}

TEST_F(ComboBox, BackspaceDeletesTheSelectionAndChoosesNone) {
    QTest::keyClick(widget(), '2'); // "20", "0" selected
    ExpectShown(3, "20", "0");
    QTest::keyClick(widget(), Qt::Key_Backspace);
    ExpectShown(-1, "2", "");
    QTest::keyClick(widget(), Qt::Key_Backspace);
    ExpectShown(-1, "", "");
}

TEST_F(ComboBox, ReturnAddsNoItem) {
    QTest::keyClick(widget(), '9');
    QTest::keyClick(widget(), '9');
    QTest::keyClick(widget(), Qt::Key_Return);
    QTest::keyClick(widget(), Qt::Key_Enter);
    EXPECT_EQ(widget()->count(), 6);
    EXPECT_EQ(combo->Items().Count(), 6);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "99");
}

TEST_F(ComboBox, ArrowKeysChooseTheNeighbouringItem) {
    QTest::keyClick(widget(), Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "12");
    EXPECT_EQ(line()->text(), "12");
    QTest::keyClick(widget(), Qt::Key_Down);
    QTest::keyClick(widget(), Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), "20");
    QTest::keyClick(widget(), Qt::Key_Up);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "16");
}

// After a value of one's own, the arrow keys still choose an item.
TEST_F(ComboBox, ArrowKeyAfterTypedValueChoosesAnItemAgain) {
    QTest::keyClick(widget(), '9');
    ASSERT_EQ(combo->ItemIndex(), -1);
    QTest::keyClick(widget(), Qt::Key_Down);
    EXPECT_GE(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), combo->Items()[combo->ItemIndex()]);
    EXPECT_EQ(line()->text(), QString::fromUtf8(combo->Text().c_str()));
}

TEST_F(ComboBox, SetItemIndexChoosesAndMinusOneKeepsTheText) {
    combo->SetItemIndex(4);
    FlushControls();
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(combo->Text(), "24");
    EXPECT_EQ(line()->text(), "24");
    combo->SetItemIndex(-1);
    FlushControls();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(line()->text(), "24");
    combo->SetItemIndex(6);
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// A handler that writes the shown text back leaves the user's selection alone.
TEST_F(ComboBox, SameTextFromAHandlerKeepsTheSelection) {
    QTest::keyClick(widget(), '1'); // "12", "2" selected
    Dispatch([&](TObject*) { combo->SetText("12"); }, nullptr);
    ExpectShown(1, "12", "2");
}

// Choosing the item already chosen, or flushing after a choice made outside a
// handler, writes nothing, so the user's selection in the field stays.
TEST_F(ComboBox, ChoosingTheShownItemAgainKeepsTheSelection) {
    combo->SetItemIndex(2);
    FlushControls();
    line()->setSelection(1, 1);
    Dispatch([&](TObject*) { combo->SetItemIndex(2); }, nullptr);
    ExpectShown(2, "16", "6");
    FlushControls();
    ExpectShown(2, "16", "6");
}

// Whatever changes the field's text, the item chosen is the one whose text
// the field then shows, and none when it shows no item's text. Each step of a
// row is a key (ctrl+a, ctrl+z, ctrl+x, End, Home, BackSpace, Delete), a
// paste ("paste:" and the text) or characters typed; the selector starts as a
// port-bit selector does, on item 7, with the focus in it and its text selected.
namespace {

struct EditCase {
    const char* name;
    const char* steps;
    const char* text;
    int itemIndex;
};

void PrintTo(const EditCase& row, std::ostream* out) {
    *out << '"' << row.steps << '"';
}

const EditCase EditCases[] = {
    {"UndoOfATypedDigit", "ctrl+a 9 ctrl+z", "7", 7},
    {"UndoWithNothingToUndo", "ctrl+z", "7", 7},
    {"PasteOfAnItemsText", "ctrl+a paste:3", "3", 3},
    {"PasteOfOtherText", "ctrl+a paste:31", "31", -1},
    {"CutOfTheWholeText", "ctrl+a ctrl+x", "", -1},
    {"UndoOfACut", "ctrl+a ctrl+x ctrl+z", "7", 7},
    {"DigitTypedAfterAnItem", "End 5", "75", -1},
    {"BackspaceBackToAnItem", "End 5 BackSpace", "7", 7},
    {"DeleteDownToAnItem", "End 5 Home Delete", "5", 5},
    {"TypedDigitOfAnItem", "ctrl+a 2", "2", 2},
};

class PortBitSelectorEdit : public QtShownForm, public ::testing::WithParamInterface<EditCase> {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(0, 0, 33, 21);
        for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7"})
            combo->Items().Add(item);
        combo->SetItemIndex(7);
        ShowActive();
        widget()->setFocus(Qt::TabFocusReason);
        widget()->lineEdit()->selectAll();
    }

    QComboBox* widget() const { return static_cast<QComboBox*>(WidgetOf(combo)); }

    void Step(const QString& step) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        static const std::pair<const char*, QKeyCombination> keys[] = {
            {"ctrl+a", Qt::ControlModifier | Qt::Key_A},
            {"ctrl+z", Qt::ControlModifier | Qt::Key_Z},
            {"ctrl+x", Qt::ControlModifier | Qt::Key_X},
            {"End", QKeyCombination(Qt::Key_End)},
            {"Home", QKeyCombination(Qt::Key_Home)},
            {"BackSpace", QKeyCombination(Qt::Key_Backspace)},
            {"Delete", QKeyCombination(Qt::Key_Delete)},
        };
        for (const auto& [name, key] : keys)
            if (step == name) {
                QTest::keyClick(target, key.key(), key.keyboardModifiers());
                return;
            }
        if (step.startsWith("paste:")) {
            QGuiApplication::clipboard()->setText(step.mid(6));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        QTest::keyClicks(target, step);
    }

    TComboBox* combo = nullptr;
};

} // namespace

TEST_P(PortBitSelectorEdit, ChoosesTheItemWhoseTextTheFieldShows) {
    for (const QString& step : QString::fromUtf8(GetParam().steps).split(' '))
        Step(step);
    EXPECT_EQ(widget()->lineEdit()->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(combo->Text(), GetParam().text);
    EXPECT_EQ(combo->ItemIndex(), GetParam().itemIndex);
}

INSTANTIATE_TEST_SUITE_P(ComboBox, PortBitSelectorEdit, ::testing::ValuesIn(EditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The wheel over a combo box that has not the keyboard focus turns nothing;
// with the focus it turns through the items, as it does on Windows.
TEST_F(QtShownForm, ComboBoxTakesTheWheelOnlyWithTheFocus) {
    auto* other = Place<TComboBox>(0, 40, 33, 21);
    auto* combo = Place<TComboBox>(0, 0, 33, 21);
    for (TComboBox* box : {other, combo}) {
        for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7"})
            box->Items().Add(item);
        box->SetItemIndex(1);
    }
    ShowActive();
    auto* widget = static_cast<QComboBox*>(WidgetOf(combo));
    // To the combo box, where the field passes on the wheel over it. (Qt
    // gives the focus to a widget whose focus policy asks for it only on
    // the way from a real window system; the user-level session checks that.)
    const auto turn = [&](int notches) {
        const QPointF at(widget->width() / 2, widget->height() / 2);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    };
    WidgetOf(other)->setFocus(Qt::OtherFocusReason);
    turn(-1);
    turn(-1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(widget->lineEdit()->text(), "1");
    widget->setFocus(Qt::OtherFocusReason);
    turn(-1);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "2");
    EXPECT_EQ(other->ItemIndex(), 1);
}
