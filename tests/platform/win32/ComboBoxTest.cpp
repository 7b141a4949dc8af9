// TComboBox: completion from the items as the user types, and choosing with
// the arrow keys, with ItemIndex and Text following at once.

#include "Win32ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/win32/WideText.h"

#include <sstream>
#include <string>
#include <utility>

using namespace platform;

namespace {

class ComboBox : public Win32ShownForm {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(10, 10, 81, 21);
        for (const char* item : {"8", "12", "16", "20", "24", "40"})
            combo->Items().Add(item);
        combo->SetItemIndex(0);
        ShowActive();
        SetFocus(Hwnd(combo)); // as after moving into the field with Tab: the whole text selected
        wintest::Pump();
    }

    HWND field() const {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(Hwnd(combo), &info);
        return info.hwndItem;
    }

    std::wstring Selected() const {
        DWORD start = 0, end = 0;
        SendMessageW(field(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return wintest::TextOf(field()).substr(start, end - start);
    }

    DWORD Caret() const {
        DWORD start = 0, end = 0;
        SendMessageW(field(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return end;
    }

    int NativeIndex() const {
        return static_cast<int>(SendMessageW(Hwnd(combo), CB_GETCURSEL, 0, 0));
    }

    void ExpectShown(int itemIndex, const char* text, const std::wstring& selected) {
        EXPECT_EQ(combo->ItemIndex(), itemIndex);
        EXPECT_EQ(NativeIndex(), itemIndex) << "the combo box's own current item";
        EXPECT_EQ(combo->Text(), text);
        EXPECT_EQ(wintest::Utf8TextOf(field()), text);
        EXPECT_EQ(Selected(), selected);
    }

    TComboBox* combo = nullptr;
};

} // namespace

TEST_F(ComboBox, StartsWithTheChosenItemsText) {
    ExpectShown(0, "8", L"8");
    EXPECT_EQ(SendMessageW(Hwnd(combo), CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(GetFocus(), field());
}

TEST_F(ComboBox, TypingCompletesToTheFirstMatchingItemAndSelectsTheRest) {
    wintest::Type("1");
    ExpectShown(1, "12", L"2");
    wintest::Type("6");
    ExpectShown(2, "16", L""); // the whole item typed: nothing left to select
    wintest::Type("4");
    // "164" begins no item: the character is simply typed and nothing is chosen.
    ExpectShown(-1, "164", L"");
    EXPECT_EQ(Caret(), 3u);
}

TEST_F(ComboBox, TypingWithoutSelectionAppendsBeforeCompleting) {
    SendMessageW(field(), EM_SETSEL, 1, 1);
    wintest::Type("0"); // "80" begins no item
    ExpectShown(-1, "80", L"");
    wintest::Key(VK_BACK);
    wintest::Key(VK_BACK);
    ExpectShown(-1, "", L"");
    wintest::Type("4");
    ExpectShown(5, "40", L"0");
}

TEST_F(ComboBox, CharacterThatCompletesNothingIsTypedAndChoosesNone) {
    wintest::Type("9");
    ExpectShown(-1, "9", L"");
    EXPECT_EQ(Caret(), 1u);
    wintest::Type("x");
    ExpectShown(-1, "9x", L"");
}

TEST_F(ComboBox, CompletionIgnoresCase) {
    combo->Items().Add("Abc");
    wintest::Type("a");
    ExpectShown(6, "Abc", L"bc");
}

TEST_F(ComboBox, BackspaceDeletesTheSelectionAndChoosesNone) {
    wintest::Type("2"); // "20", "0" selected
    ExpectShown(3, "20", L"0");
    wintest::Key(VK_BACK);
    ExpectShown(-1, "2", L"");
    wintest::Key(VK_BACK);
    ExpectShown(-1, "", L"");
}

// As in an edit: the word before the caret goes, and no 0x7F comes in.
TEST_F(ComboBox, CtrlBackspaceDeletesTheWordBeforeTheCaret) {
    wintest::Key(VK_END);
    wintest::Type(" 16");
    ExpectShown(-1, "8 16", L"");
    wintest::Key(VK_BACK, {VK_CONTROL});
    ExpectShown(-1, "8 ", L"");
}

TEST_F(ComboBox, ReturnAddsNoItem) {
    wintest::Type("99");
    wintest::Key(VK_RETURN);
    EXPECT_EQ(SendMessageW(Hwnd(combo), CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(combo->Items().Count(), 6);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "99");
}

TEST_F(ComboBox, ArrowKeysChooseTheNeighbouringItem) {
    wintest::Key(VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "12");
    EXPECT_EQ(wintest::Utf8TextOf(field()), "12");
    wintest::Key(VK_DOWN);
    wintest::Key(VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), "20");
    wintest::Key(VK_UP);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "16");
}

// After a value of one's own, the arrow keys still choose an item.
TEST_F(ComboBox, ArrowKeyAfterTypedValueChoosesAnItemAgain) {
    wintest::Type("9");
    ASSERT_EQ(combo->ItemIndex(), -1);
    wintest::Key(VK_DOWN);
    ASSERT_GE(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), combo->Items()[combo->ItemIndex()]);
    EXPECT_EQ(wintest::Utf8TextOf(field()), combo->Text());
}

TEST_F(ComboBox, ChoosingFromTheDroppedListSetsTheItem) {
    SendMessageW(Hwnd(combo), CB_SHOWDROPDOWN, TRUE, 0);
    wintest::Pump();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(Hwnd(combo), &info);
    RECT item{};
    SendMessageW(info.hwndList, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&item));
    wintest::Click(info.hwndList, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    EXPECT_TRUE(wintest::WaitFor([&] { return combo->ItemIndex() == 4; }));
    EXPECT_EQ(combo->Text(), "24");
    EXPECT_TRUE(wintest::WaitFor([&] { return wintest::Utf8TextOf(field()) == "24"; }));
}

TEST_F(ComboBox, SetItemIndexChoosesAndMinusOneKeepsTheText) {
    combo->SetItemIndex(4);
    FlushControls();
    EXPECT_EQ(combo->ItemIndex(), 4);
    EXPECT_EQ(NativeIndex(), 4);
    EXPECT_EQ(combo->Text(), "24");
    EXPECT_EQ(wintest::Utf8TextOf(field()), "24");
    combo->SetItemIndex(-1);
    FlushControls();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(NativeIndex(), -1);
    EXPECT_EQ(wintest::Utf8TextOf(field()), "24");
    combo->SetItemIndex(6);
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// A handler that writes the shown text back leaves the user's selection alone.
TEST_F(ComboBox, SameTextFromAHandlerKeepsTheSelection) {
    wintest::Type("1"); // "12", "2" selected
    Dispatch([&](TObject*) { combo->SetText("12"); }, nullptr);
    ExpectShown(1, "12", L"2");
}

// Choosing the item already chosen, or flushing after a choice made outside a
// handler, writes nothing, so the user's selection in the field stays.
TEST_F(ComboBox, ChoosingTheShownItemAgainKeepsTheSelection) {
    combo->SetItemIndex(2);
    FlushControls();
    SendMessageW(field(), EM_SETSEL, 1, 2);
    Dispatch([&](TObject*) { combo->SetItemIndex(2); }, nullptr);
    ExpectShown(2, "16", L"6");
    FlushControls();
    ExpectShown(2, "16", L"6");
}

// The layout gives the height of the closed field, whatever the font.
TEST_F(ComboBox, FieldHasTheLayoutsHeight) {
    RECT shown;
    GetWindowRect(Hwnd(combo), &shown);
    EXPECT_EQ(shown.right - shown.left, 81);
    EXPECT_EQ(shown.bottom - shown.top, 21);
    TFont bold;
    bold.Bold = true;
    bold.Height = -13;
    combo->SetFont(bold);
    GetWindowRect(Hwnd(combo), &shown);
    EXPECT_EQ(shown.bottom - shown.top, 21);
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

class PortBitSelectorEdit : public Win32ShownForm, public ::testing::WithParamInterface<EditCase> {
protected:
    void SetUp() override {
        combo = Place<TComboBox>(10, 10, 33, 21);
        for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7"})
            combo->Items().Add(item);
        combo->SetItemIndex(7);
        ShowActive();
        SetFocus(Hwnd(combo)); // the whole text selected, as after Tab
        wintest::Pump();
    }

    HWND field() const {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(Hwnd(combo), &info);
        return info.hwndItem;
    }

    static void Step(const std::string& step) {
        static const std::pair<const char*, std::pair<WORD, bool>> keys[] = {
            {"ctrl+a", {'A', true}},        {"ctrl+z", {'Z', true}},
            {"ctrl+x", {'X', true}},        {"End", {VK_END, false}},
            {"Home", {VK_HOME, false}},     {"BackSpace", {VK_BACK, false}},
            {"Delete", {VK_DELETE, false}},
        };
        for (const auto& [name, key] : keys)
            if (step == name) {
                if (key.second)
                    wintest::Key(key.first, {VK_CONTROL});
                else
                    wintest::Key(key.first);
                return;
            }
        if (step.rfind("paste:", 0) == 0) {
            wintest::SetClipboardText(platform::win32::Widen(step.substr(6)));
            wintest::Key('V', {VK_CONTROL});
            return;
        }
        wintest::Type(step);
    }

    TComboBox* combo = nullptr;
};

} // namespace

TEST_P(PortBitSelectorEdit, ChoosesTheItemWhoseTextTheFieldShows) {
    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;)
        Step(step);
    wintest::Pump();
    EXPECT_EQ(wintest::Utf8TextOf(field()), GetParam().text);
    EXPECT_EQ(combo->Text(), GetParam().text);
    EXPECT_EQ(combo->ItemIndex(), GetParam().itemIndex);
    if (GetParam().itemIndex >= 0) {
        EXPECT_EQ(SendMessageW(Hwnd(combo), CB_GETCURSEL, 0, 0), GetParam().itemIndex)
            << "the combo box's own current item";
    }
}

INSTANTIATE_TEST_SUITE_P(ComboBox, PortBitSelectorEdit, ::testing::ValuesIn(EditCases),
                         [](const auto& info) { return std::string(info.param.name); });
