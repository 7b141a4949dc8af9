// TComboBox: completion from the items as the user types, and choosing with
// the arrow keys, the list or the wheel, with ItemIndex and Text following at once.

#include "ShownForm.h"

#include "platform/ComboBox.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
using driver::Key;

namespace {

class ComboBox : public ShownForm {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(10, 10, 81, 21);
        for (const char* item : {"8", "12", "16", "20", "24", "40"})
            combo->Items().Add(item);
        combo->SetItemIndex(0);
        ShowActive();
        driver::FocusAsTab(combo);
    }

    void ExpectShown(int itemIndex, const char* text, const char* selected) {
        EXPECT_EQ(combo->ItemIndex(), itemIndex);
        if (itemIndex >= 0 || driver::Backend().comboCurrentItemFollowsNone) {
            EXPECT_EQ(driver::ShownItemIndex(combo), itemIndex)
                << "the combo box's own current item";
        }
        EXPECT_EQ(combo->Text(), text);
        EXPECT_EQ(driver::ShownText(combo), text);
        EXPECT_EQ(driver::SelectedText(combo), selected);
    }

    TComboBox* combo = nullptr;
};

} // namespace

TEST_F(ComboBox, StartsWithTheChosenItemsText) {
    ExpectShown(0, "8", "8");
    EXPECT_EQ(driver::ShownItems(combo),
              (std::vector<std::string>{"8", "12", "16", "20", "24", "40"}));
    EXPECT_TRUE(driver::HasFocus(combo));
}

TEST_F(ComboBox, TypingCompletesToTheFirstMatchingItemAndSelectsTheRest) {
    driver::Type("1");
    ExpectShown(1, "12", "2");
    driver::Type("6");
    ExpectShown(2, "16", ""); // the whole item typed: nothing left to select
    driver::Type("4");
    // "164" begins no item: the character is simply typed and nothing is chosen.
    ExpectShown(-1, "164", "");
    EXPECT_EQ(driver::Caret(combo), 3);
}

TEST_F(ComboBox, TypingWithoutSelectionAppendsBeforeCompleting) {
    driver::Select(combo, 1, 1);
    driver::Type("0"); // "80" begins no item
    ExpectShown(-1, "80", "");
    driver::PressKey(Key::Backspace);
    driver::PressKey(Key::Backspace);
    ExpectShown(-1, "", "");
    driver::Type("4");
    ExpectShown(5, "40", "0");
}

TEST_F(ComboBox, CharacterThatCompletesNothingIsTypedAndChoosesNone) {
    driver::Type("9");
    ExpectShown(-1, "9", "");
    EXPECT_EQ(driver::Caret(combo), 1);
    driver::Type("x");
    ExpectShown(-1, "9x", "");
}

TEST_F(ComboBox, CompletionIgnoresCase) {
    combo->Items().Add("Abc");
    driver::Type("a");
    ExpectShown(6, "Abc", "bc");
}

TEST_F(ComboBox, BackspaceDeletesTheSelectionAndChoosesNone) {
    driver::Type("2"); // "20", "0" selected
    ExpectShown(3, "20", "0");
    driver::PressKey(Key::Backspace);
    ExpectShown(-1, "2", "");
    driver::PressKey(Key::Backspace);
    ExpectShown(-1, "", "");
}

// As in an edit: the word before the caret goes, and no 0x7F comes in.
TEST_F(ComboBox, CtrlBackspaceDeletesTheWordBeforeTheCaret) {
    driver::PressKey(Key::End);
    driver::Type(" 16");
    ExpectShown(-1, "8 16", "");
    driver::PressKey(Key::Backspace, driver::Ctrl);
    ExpectShown(-1, "8 ", "");
}

TEST_F(ComboBox, ReturnAddsNoItem) {
    driver::Type("99");
    driver::PressKey(Key::Return);
    driver::PressKey(Key::KeypadEnter);
    EXPECT_EQ(driver::ShownItems(combo).size(), 6u);
    EXPECT_EQ(combo->Items().Count(), 6);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "99");
    EXPECT_EQ(driver::ShownText(combo), "99");
}

TEST_F(ComboBox, ArrowKeysChooseTheNeighbouringItem) {
    driver::PressKey(Key::Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "12");
    EXPECT_EQ(driver::ShownText(combo), "12");
    driver::PressKey(Key::Down);
    driver::PressKey(Key::Down);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), "20");
    driver::PressKey(Key::Up);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "16");
    EXPECT_EQ(driver::ShownItemIndex(combo), 2);
}

// After a value of one's own, the arrow keys still choose an item.
TEST_F(ComboBox, ArrowKeyAfterTypedValueChoosesAnItemAgain) {
    driver::Type("9");
    ASSERT_EQ(combo->ItemIndex(), -1);
    driver::PressKey(Key::Down);
    ASSERT_GE(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), combo->Items()[combo->ItemIndex()]);
    EXPECT_EQ(driver::ShownText(combo), combo->Text());
}

TEST_F(ComboBox, ChoosingFromTheDroppedListSetsTheItem) {
    driver::ChooseFromList(combo, 4);
    EXPECT_TRUE(driver::WaitFor([&] { return combo->ItemIndex() == 4; }));
    EXPECT_EQ(combo->Text(), "24");
    EXPECT_TRUE(driver::WaitFor([&] { return driver::ShownText(combo) == "24"; }));
    EXPECT_EQ(driver::ShownItemIndex(combo), 4);
}

TEST_F(ComboBox, SetItemIndexChoosesAndMinusOneKeepsTheText) {
    combo->SetItemIndex(4);
    FlushControls();
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(driver::ShownItemIndex(combo), 4);
    EXPECT_EQ(combo->Text(), "24");
    EXPECT_EQ(driver::ShownText(combo), "24");
    combo->SetItemIndex(-1);
    FlushControls();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(driver::ShownItemIndex(combo), -1);
    EXPECT_EQ(driver::ShownText(combo), "24");
    combo->SetItemIndex(6);
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// Undo after a completion gives back the text before it; redo completes again.
TEST_F(ComboBox, UndoTakesBackACompletion) {
    driver::Type("1"); // "12", "2" selected
    ExpectShown(1, "12", "2");
    driver::PressKey(Key::Z, driver::Ctrl);
    driver::Settle();
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(driver::ShownText(combo), "8");
    EXPECT_EQ(combo->Text(), "8");
    driver::PressRedo();
    driver::Settle();
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(driver::ShownText(combo), "12");
}

// A handler that writes the shown text back leaves the user's selection alone.
TEST_F(ComboBox, SameTextFromAHandlerKeepsTheSelection) {
    driver::Type("1"); // "12", "2" selected
    Dispatch([&](TObject*) { combo->SetText("12"); }, nullptr);
    ExpectShown(1, "12", "2");
}

// Choosing the item already chosen, or flushing after a choice made outside a
// handler, writes nothing, so the user's selection in the field stays.
TEST_F(ComboBox, ChoosingTheShownItemAgainKeepsTheSelection) {
    combo->SetItemIndex(2);
    FlushControls();
    driver::Select(combo, 1, 2);
    Dispatch([&](TObject*) { combo->SetItemIndex(2); }, nullptr);
    ExpectShown(2, "16", "6");
    FlushControls();
    ExpectShown(2, "16", "6");
}

// The layout gives the height of the closed field, whatever the font.
TEST_F(ComboBox, FieldHasTheLayoutsHeight) {
    EXPECT_EQ(driver::ShownBounds(combo), (driver::TBounds{10, 10, 81, 21}));
    TFont bold;
    bold.Bold = true;
    bold.Height = -13;
    combo->SetFont(bold);
    driver::Settle();
    EXPECT_EQ(driver::ShownBounds(combo), (driver::TBounds{10, 10, 81, 21}));
}

// The wheel over a combo box that has not the keyboard focus turns nothing;
// with the focus it turns through the items.
TEST_F(ShownForm, ComboBoxTakesTheWheelOnlyWithTheFocus) {
    auto* other = Place<TComboBox>(10, 50, 33, 21);
    auto* combo = Place<TComboBox>(10, 10, 33, 21);
    for (TComboBox* box : {other, combo}) {
        for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7"})
            box->Items().Add(item);
        box->SetItemIndex(1);
    }
    ShowActive();
    driver::FocusAsTab(other);
    driver::Wheel(combo, {10, 10}, -1);
    driver::Wheel(combo, {10, 10}, -1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(driver::ShownText(combo), "1");
    EXPECT_TRUE(driver::HasFocus(other)) << "the wheel took the focus";
    driver::FocusAsTab(combo);
    driver::Wheel(combo, {10, 10}, -1);
    EXPECT_TRUE(driver::WaitFor([&] { return combo->ItemIndex() == 2; }));
    EXPECT_EQ(combo->Text(), "2");
    EXPECT_EQ(driver::ShownText(combo), "2");
    driver::Wheel(combo, {10, 10}, 1);
    EXPECT_TRUE(driver::WaitFor([&] { return combo->ItemIndex() == 1; }));
    EXPECT_EQ(other->ItemIndex(), 1);
    EXPECT_EQ(driver::ShownText(other), "1");
}

// Whatever changes the field's text, the item chosen is the one whose text
// the field then shows, and none when it shows no item's text. Each step of a
// row is a key (ctrl+a, ctrl+z, ctrl+x, End, Home, BackSpace, Delete), a
// paste ("paste:" and the text, with \n, \r, \t and \s for a line feed,
// a carriage return, a tab and a space) or characters typed; the selector
// starts as a port-bit selector does, on item 7, with the focus in it and its
// text selected.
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
    // Undo gives back the text before an item was chosen from typing or a paste.
    {"UndoOfACompletedItem", "ctrl+a 5 ctrl+z", "7", 7},
    {"UndoOfAPastedItem", "ctrl+a paste:3 ctrl+z", "7", 7},
    {"UndoOfAPasteWithALineBreak", "ctrl+a paste:3\\n ctrl+z", "7", 7},
    // A paste puts in its text without the white space and line breaks
    // around it, and a line break within it as a space.
    {"PasteOfAnItemAndALineBreak", "ctrl+a paste:3\\n", "3", 3},
    {"PasteOfAnItemAndASpace", "ctrl+a paste:6\\s", "6", 6},
    {"PasteOfAnItemInTabsSpacesAndCrLf", "ctrl+a paste:\\t\\s3\\s\\r\\n", "3", 3},
    {"PasteOfAnItemInNoBreakSpaces", "ctrl+a paste:\u00A04\u00A0", "4", 4},
    {"PasteOfAnItemAfterAnItem", "End paste:5\\n", "75", -1},
    {"PasteOfTwoLines", "ctrl+a paste:3\\r\\n4\\n", "3 4", -1},
    {"PasteOfWhiteSpaceAloneOverTheText", "ctrl+a paste:\\s\\n", "", -1},
};

class PortBitSelectorEdit : public ShownForm, public ::testing::WithParamInterface<EditCase> {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(10, 10, 33, 21);
        for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7"})
            combo->Items().Add(item);
        combo->SetItemIndex(7);
        ShowActive();
        driver::FocusAsTab(combo);
    }

    static void Step(const std::string& step) {
        static const std::pair<const char*, std::pair<Key, unsigned>> keys[] = {
            {"ctrl+a", {Key::A, driver::Ctrl}},
            {"ctrl+z", {Key::Z, driver::Ctrl}},
            {"ctrl+x", {Key::X, driver::Ctrl}},
            {"End", {Key::End, driver::NoModifier}},
            {"Home", {Key::Home, driver::NoModifier}},
            {"BackSpace", {Key::Backspace, driver::NoModifier}},
            {"Delete", {Key::Delete, driver::NoModifier}},
        };
        for (const auto& [name, key] : keys)
            if (step == name) {
                driver::PressKey(key.first, key.second);
                return;
            }
        if (step.rfind("paste:", 0) == 0) {
            driver::SetClipboard(Unescaped(step.substr(6)));
            driver::PressKey(Key::V, driver::Ctrl);
            return;
        }
        driver::Type(step);
    }

    static std::string Unescaped(const std::string& text) {
        std::string plain;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\\' || at + 1 == text.size()) {
                plain += text[at];
                continue;
            }
            const char escaped = text[++at];
            plain += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : ' ';
        }
        return plain;
    }

    TComboBox* combo = nullptr;
};

} // namespace

TEST_P(PortBitSelectorEdit, ChoosesTheItemWhoseTextTheFieldShows) {
    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;)
        Step(step);
    driver::Settle();
    EXPECT_EQ(driver::ShownText(combo), GetParam().text);
    EXPECT_EQ(combo->Text(), GetParam().text);
    EXPECT_EQ(combo->ItemIndex(), GetParam().itemIndex);
    if (GetParam().itemIndex >= 0 || driver::Backend().comboCurrentItemFollowsNone) {
        EXPECT_EQ(driver::ShownItemIndex(combo), GetParam().itemIndex)
            << "the combo box's own current item";
    }
}

INSTANTIATE_TEST_SUITE_P(ComboBox, PortBitSelectorEdit, ::testing::ValuesIn(EditCases),
                         [](const auto& info) { return std::string(info.param.name); });
