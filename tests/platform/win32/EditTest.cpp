// TEdit: its length limit and character filter, driven by typing, pasting and
// undo, and the messages other programs send; copying gives the text exactly;
// what it refuses, it says so with a beep and a balloon tip.

#include "ToolTips.h"
#include "Win32ShownForm.h"

#include "platform/Edit.h"
#include "platform/win32/BalloonTip.h"
#include "platform/win32/WideText.h"

#include <sstream>
#include <thread>

using namespace platform;

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool AcceptsAllButEuro(char32_t c) {
    return c != U'€';
}

std::wstring WithoutEuro(std::wstring text) {
    std::erase(text, L'€');
    return text;
}

DWORD Caret(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end;
}

void Paste(const std::wstring& text) {
    wintest::SetClipboardText(text);
    wintest::Key('V', {VK_CONTROL});
}

class Edit : public Win32ShownForm {
protected:
    void SetUp() override {
        edit = Place<TEdit>(0, 0, 200, 21);
        ShowActive();
        wintest::Click(Hwnd(edit), {5, 5});
    }

    // Text placed as the program places it: through the model and the flush.
    void Show(const String& text) {
        edit->SetText(text);
        FlushControls();
    }

    TEdit* edit = nullptr;
};

// A field as the program left it, then one insertion by the user.
struct EntryCase {
    const char* name;
    int limit;
    const char* before;
    int selectionStart, selectionLength; // length 0: caret at selectionStart
    const char* inserted;                // typed or pasted
    const char* after;
    int caret;               // -1: not checked
    bool digitsOnly = false; // the character filter
};

class EditEntry : public Edit, public ::testing::WithParamInterface<EntryCase> {
protected:
    void Prepare() {
        const EntryCase& c = GetParam();
        Show(c.before);
        edit->SetMaxLength(c.limit);
        if (c.digitsOnly)
            edit->SetCharFilter(IsDigit);
        SendMessageW(Hwnd(edit), EM_SETSEL, static_cast<WPARAM>(c.selectionStart),
                     c.selectionStart + c.selectionLength);
    }

    void ExpectAfter() {
        const EntryCase& c = GetParam();
        EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), c.after);
        EXPECT_EQ(edit->Text(), c.after);
        if (c.caret >= 0) {
            EXPECT_EQ(Caret(Hwnd(edit)), static_cast<DWORD>(c.caret));
        }
    }
};

std::string CaseName(const ::testing::TestParamInfo<EntryCase>& info) {
    return info.param.name;
}

class EditTyping : public EditEntry {};
class EditPaste : public EditEntry {};

} // namespace

TEST_P(EditTyping, InsertsOnlyWhatFitsAndPasses) {
    Prepare();
    wintest::Type(GetParam().inserted);
    ExpectAfter();
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditTyping,
    ::testing::Values(
        EntryCase{"StopsAtTheLimit", 8, "", 0, 0, "abcdefghij", "abcdefgh", 8},
        // The limit counts characters, not the bytes of the model's UTF-8.
        EntryCase{"CountsCyrillicLettersAsOneEach", 4, "", 0, 0, "Привет", "Прив", 4},
        EntryCase{"StopsInTheMiddleToo", 5, "abde", 2, 0, "cXY", "abcde", 3},
        EntryCase{"OverASelectionAtTheLimitReplacesIt", 4, "abcd", 1, 2, "XYZ", "aXYd", 3},
        EntryCase{"RefusedCharacterDoesNothing", 0, "12", 1, 0, "a", "12", 1, true},
        // Over a selection the refused character does not delete it either.
        EntryCase{"RefusedCharacterOverASelectionDeletesNothing", 0, "12", 0, 2, "я", "12", -1,
                  true},
        EntryCase{"AcceptedCharacterReplacesTheSelection", 0, "12", 0, 2, "3", "3", 1, true},
        // A breve or diaeresis typed after its letter makes one letter of the two.
        EntryCase{"MarkTypedAfterItsLetterComposesWithIt", 4, "ab", 2, 0, "е\u0308и\u0306", "abёй",
                  4}),
    CaseName);

TEST_P(EditPaste, InsertsOnlyWhatFitsAndPasses) {
    Prepare();
    Paste(platform::win32::Widen(GetParam().inserted));
    ExpectAfter();
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditPaste,
    ::testing::Values(
        EntryCase{"AllFits", 8, "abc", 3, 0, "XYZ", "abcXYZ", 6},
        EntryCase{"CutAtTheEnd", 8, "abcdef", 6, 0, "XYZW", "abcdefXY", 8},
        EntryCase{"CutInTheMiddle", 6, "abcd", 2, 0, "XYZW", "abXYcd", 4},
        EntryCase{"NothingFits", 4, "abcd", 1, 0, "XY", "abcd", 1},
        EntryCase{"SelectionMakesRoom", 8, "abcdefgh", 2, 2, "XYZ", "abXYefgh", 4},
        EntryCase{"SelectionOfAllMakesRoomForAll", 4, "abcd", 0, 4, "ПриветWorld", "Прив", 4},
        EntryCase{"NoLimit", 0, "abc", 0, 0, "0123456789012345678901234567890123456789xyz",
                  "0123456789012345678901234567890123456789xyzabc", 43},
        EntryCase{"FilterInsertsTheAcceptedRest", 0, "09", 1, 0, "a1b2-3", "01239", 4, true},
        // Only accepted characters count against the limit.
        EntryCase{"FilterAndLimitTogether", 3, "", 0, 0, "a1b2c3d4", "123", 3, true},
        // A one-line field takes every line, each line break (CRLF, LF, CR)
        // and tab one space between the words, counted as one character.
        EntryCase{"LineBreaksAndTabsAreOneSpaceEach", 0, "", 0, 0, "ab\r\ncd\tef\ngh\rij",
                  "ab cd ef gh ij", 14},
        EntryCase{"LineBreakCountsAsOneCharacter", 4, "", 0, 0, "a\r\nbcd", "a bc", 4},
        // Й and ё as some systems write them: the letter, then its mark.
        EntryCase{"DecomposedLettersAreComposed", 0, "", 0, 0, "и\u0306од Е\u0308ж", "йод Ёж", 6},
        EntryCase{"LimitCountsAComposedLetterOnce", 2, "", 0, 0, "и\u0306И\u0306и\u0306", "йЙ", 2}),
    CaseName);

TEST_F(Edit, ShorterLimitKeepsLongerTextWhichStaysDeletable) {
    Show("0123456789AB");
    edit->SetMaxLength(8);
    FlushControls();
    EXPECT_EQ(edit->Text(), "0123456789AB");
    SendMessageW(Hwnd(edit), EM_SETSEL, 12, 12);

    wintest::Type("Z"); // still over the limit: refused
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), "0123456789AB");
    wintest::Key(VK_BACK);
    EXPECT_EQ(edit->Text(), "0123456789A");
    wintest::Key(VK_HOME);
    wintest::Key(VK_DELETE);
    EXPECT_EQ(edit->Text(), "123456789A");
    SendMessageW(Hwnd(edit), EM_SETSEL, 2, 8); // "345678"
    wintest::Key(VK_BACK);
    EXPECT_EQ(edit->Text(), "129A");
    wintest::Type("xyzw");
    EXPECT_EQ(edit->Text(), "12xyzw9A");
}

TEST_F(Edit, SettingTheLimitInForceKeepsTheSelection) {
    edit->SetMaxLength(8);
    wintest::Type("Привет");
    SendMessageW(Hwnd(edit), EM_SETSEL, 1, 4);
    for (int tick = 0; tick < 3; ++tick)
        Dispatch([&](TObject*) { edit->SetMaxLength(8); }, nullptr);
    Dispatch([&](TObject*) { edit->SetMaxLength(4); }, nullptr);
    Dispatch([&](TObject*) { edit->SetMaxLength(40); }, nullptr);
    DWORD start = 0, end = 0;
    SendMessageW(Hwnd(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 4u);
    EXPECT_EQ(edit->MaxLength(), 40);
}

TEST_F(Edit, ZeroMeansNoLimit) {
    edit->SetMaxLength(3);
    edit->SetMaxLength(0);
    EXPECT_EQ(edit->MaxLength(), 0);
    const std::string longText(40000, 'x'); // past Windows' default limit of an edit
    edit->SetMaxLength(-5);
    EXPECT_EQ(edit->MaxLength(), 0);
    Paste(platform::win32::Widen(longText));
    EXPECT_EQ(edit->Text(), longText);
}

// What an input method or another program puts in through the edit's own
// messages passes the rule too.
TEST_F(Edit, ReplacementByMessagePassesTheRule) {
    edit->SetCharFilter(AcceptsAllButEuro);
    edit->SetMaxLength(4);
    wintest::Type("ab");
    SendMessageW(Hwnd(edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"X€YZ"));
    EXPECT_EQ(edit->Text(), "abXY");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abXY");
    EXPECT_EQ(Caret(Hwnd(edit)), 4u);
    SendMessageW(Hwnd(edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"€€€"));
    EXPECT_EQ(edit->Text(), "abXY") << "nothing of it kept: the edit is undone";
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abXY");
}

// The same keys drive the edit and a plain Windows edit with the same length
// limit side by side. The edit must end with the plain one's text, less the
// refused characters (here the euro sign): whatever the keys do, typing,
// deleting, cutting, pasting and undoing, the rest of the user's text stays.
// Windows' edit keeps one step to undo, and undoing again redoes it; how much
// one step holds (typing goes on at the caret into the same step, a paste
// there too) is the plain edit's to say, so where a row's outcome depends on
// it, the plain edit is the only measure.
namespace {

struct KeysRow {
    const char* name;
    int limit; // 0: none
    const char* clipboard;
    // Steps apart by spaces: 'text types the text; anything else names keys
    // joined by +: Home, Delete, Left, Backspace, Shift, Ctrl and letters.
    const char* keys;
    const char*
        after; // what both end with, as a reader can check by hand; nullptr: as the plain edit
    // What the plain edit is given to paste instead, where the edit's own
    // rule makes the text another: its line breaks and tabs written as
    // spaces, its letters composed. nullptr: the same clipboard.
    const char* plainClipboard = nullptr;
};

WORD KeyNamed(const std::string& name) {
    if (name == "Home")
        return VK_HOME;
    if (name == "End")
        return VK_END;
    if (name == "Delete")
        return VK_DELETE;
    if (name == "Left")
        return VK_LEFT;
    if (name == "Backspace")
        return VK_BACK;
    if (name == "Shift")
        return VK_SHIFT;
    if (name == "Ctrl")
        return VK_CONTROL;
    if (name == "Alt")
        return VK_MENU;
    if (name == "Insert")
        return VK_INSERT;
    return static_cast<WORD>(name.at(0));
}

void Drive(HWND window, const char* clipboard, const char* keys) {
    wintest::SetClipboardText(platform::win32::Widen(clipboard));
    SetFocus(window);
    std::istringstream steps(keys);
    for (std::string step; steps >> step;) {
        if (step.front() == '\'') {
            wintest::Type(step.substr(1));
            continue;
        }
        std::vector<WORD> held;
        std::istringstream parts(step);
        for (std::string part; std::getline(parts, part, '+');)
            held.push_back(KeyNamed(part));
        const WORD key = held.back();
        held.pop_back();
        switch (held.size()) {
        case 0:
            wintest::Key(key);
            break;
        case 1:
            wintest::Key(key, {held[0]});
            break;
        default:
            wintest::Key(key, {held[0], held[1]});
            break;
        }
    }
}

class BesidePlainEdit : public Edit {
protected:
    // A plain edit on the same form, with the limit in force.
    HWND PlainEdit(int limit) {
        edit->SetCharFilter(AcceptsAllButEuro);
        edit->SetMaxLength(limit);
        plain =
            CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                            0, 30, 200, 21, window(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(plain, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        return plain;
    }

    HWND plain = nullptr;
};

// 45 letters, more than a line of 40 holds, each one UTF-16 unit as the
// plain edit's limit counts.
constexpr char FortyFiveShcha[] = "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ";
static_assert(sizeof FortyFiveShcha == 45 * 2 + 1);

class EditKeys : public BesidePlainEdit, public ::testing::WithParamInterface<KeysRow> {};

} // namespace

TEST_P(EditKeys, EndAsAPlainEditLessTheRefused) {
    const KeysRow& row = GetParam();
    HWND plainEdit = PlainEdit(row.limit);
    Drive(Hwnd(edit), row.clipboard, row.keys);
    Drive(plainEdit, row.plainClipboard ? row.plainClipboard : row.clipboard, row.keys);
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    EXPECT_EQ(edit->Text(), wintest::Utf8TextOf(Hwnd(edit)));
    if (row.after) {
        EXPECT_EQ(edit->Text(), row.after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditKeys,
    ::testing::Values(
        KeysRow{"UndoOfDeletingTheFirst", 8, "", "'abcdef Home Delete Ctrl+Z", "abcdef"},
        KeysRow{"UndoOfTypingOverASelection", 8, "", "'abcdef Shift+Home 'X Ctrl+Z", "abcdef"},
        KeysRow{"UndoOfDeletingASelection", 8, "",
                "'abcdef Left Left Shift+Left Shift+Left Delete Ctrl+Z", "abcdef"},
        KeysRow{"UndoOfTheUndo", 8, "", "'abcdef Home Delete Ctrl+Z Ctrl+Z", "bcdef"},
        KeysRow{"UndoOfACut", 8, "", "'abcdef Shift+Home Ctrl+X Ctrl+Z", "abcdef"},
        KeysRow{"CutAndPasteElsewhere", 8, "", "'abcdef Shift+Left Shift+Left Ctrl+X Home Ctrl+V",
                "efabcd"},
        KeysRow{"UndoOfAPaste", 8, "XYZ", "'abc Left Ctrl+V Ctrl+Z", nullptr},
        KeysRow{"PasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V", "abcdefXY"},
        KeysRow{"PasteOfTwoLines", 0, "X\r\nY", "'ab Ctrl+V", "abX Y", "X Y"},
        KeysRow{"UndoOfAPasteOfTwoLines", 0, "X\r\nY", "'ab Left Ctrl+V Ctrl+Z", "ab", "X Y"},
        KeysRow{"UndoAfterAPasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V Ctrl+Z", nullptr},
        KeysRow{"UndoOfTheUndoOfAPasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V Ctrl+Z Ctrl+Z",
                nullptr},
        KeysRow{"PasteOverAllCutByTheLimit", 6, "ПриветWorld", "'abcd Shift+Home Ctrl+V", "Привет"},
        KeysRow{"UndoOfAPasteOverAllCutByTheLimit", 6, "ПриветWorld",
                "'abcd Shift+Home Ctrl+V Ctrl+Z", nullptr},
        KeysRow{"UndoAcrossARefusedCharacter", 0, "", "'xy Home 'ab '€ 'c Ctrl+Z", nullptr},
        KeysRow{"UndoOfAPasteWithARefusedCharacter", 0, "X€Y", "'abc Home Ctrl+V Ctrl+Z", nullptr},
        // Shift+Insert pastes as Ctrl+V does, and what the rule keeps of it
        // is one step that Ctrl+Z undoes.
        KeysRow{"ShiftInsertCutByTheLimit", 8, "XYZW", "'abcdef Shift+Insert", "abcdefXY"},
        KeysRow{"UndoOfAShiftInsertCutByTheLimit", 8, "XYZW", "'abcdef Left Shift+Insert Ctrl+Z",
                "abcdef"},
        KeysRow{"UndoOfTheUndoOfAShiftInsertCutByTheLimit", 8, "XYZW",
                "'abcdef Left Shift+Insert Ctrl+Z Ctrl+Z", "abcdeXYf"},
        KeysRow{"UndoOfAShiftInsertWithARefusedCharacter", 0, "X€Y",
                "'abc Left Shift+Insert Ctrl+Z", "abc"},
        KeysRow{"UndoOfAShiftInsertOfFortyFiveLettersAtForty", 40, FortyFiveShcha,
                "'ab Left Shift+Insert Ctrl+Z", "ab"},
        KeysRow{"ShiftInsertOfLinesAndTabs", 0, "a\tb\nc\rd\r\n", "Shift+Insert", "a b c d ",
                "a b c d "},
        KeysRow{"UndoOfAShiftInsertOfLinesAndTabs", 0, "a\tb\nc\rd\r\n",
                "'xy Left Shift+Insert Ctrl+Z", "xy", "a b c d "},
        KeysRow{"ShiftInsertOfDecomposedLetters", 0, "и\u0306Е\u0308", "'ab Shift+Insert", "abйЁ",
                "йЁ"},
        KeysRow{"UndoOfAPasteOfDecomposedLetters", 0, "и\u0306Е\u0308", "'ab Left Ctrl+V Ctrl+Z",
                "ab", "йЁ"}),
    [](const ::testing::TestParamInfo<KeysRow>& info) { return std::string(info.param.name); });

// The edit's context menu pastes and undoes with the same messages.
TEST_F(BesidePlainEdit, MessagesOfTheContextMenuEndAsInAPlainEdit) {
    HWND plainEdit = PlainEdit(8);
    for (HWND each : {Hwnd(edit), plainEdit}) {
        Drive(each, "X€YZW", "'abcdef");
        SendMessageW(each, WM_PASTE, 0, 0);
    }
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abcdefXY");
    for (HWND each : {Hwnd(edit), plainEdit})
        SendMessageW(each, WM_UNDO, 0, 0);
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    EXPECT_EQ(edit->Text(), wintest::Utf8TextOf(Hwnd(edit)));
}

// The context menu's Paste and Undo, chosen as the user does: a right click
// in the field, then the item's underlined letter.
namespace {

void ChooseFromContextMenu(HWND field, WORD itemKey) {
    RECT client{};
    GetClientRect(field, &client);
    wintest::PointAt(field, {client.right / 2, client.bottom / 2});
    // The menu runs a loop of its own from the click until an item is chosen,
    // so the key comes from elsewhere once the menu is up.
    std::thread hand([itemKey] {
        for (int tries = 0; tries < 100 && !FindWindowW(L"#32768", nullptr); ++tries)
            Sleep(20);
        Sleep(100);
        INPUT key[2]{};
        key[0].type = key[1].type = INPUT_KEYBOARD;
        key[0].ki.wVk = key[1].ki.wVk = itemKey;
        key[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, key, sizeof(INPUT));
    });
    wintest::Press(MOUSEEVENTF_RIGHTDOWN);
    wintest::Release(MOUSEEVENTF_RIGHTUP);
    wintest::WaitFor([] { return !FindWindowW(L"#32768", nullptr); }, 3000);
    hand.join();
    wintest::Wait(50);
}

} // namespace

TEST_F(BesidePlainEdit, PasteAndUndoFromTheContextMenuEndAsInAPlainEdit) {
    HWND plainEdit = PlainEdit(8);
    for (HWND each : {Hwnd(edit), plainEdit}) {
        Drive(each, each == plainEdit ? "X€Y Z" : "X€Y\r\nZ", "'abc Left");
        ChooseFromContextMenu(each, 'P');
    }
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abXY Zc");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    for (HWND each : {Hwnd(edit), plainEdit})
        ChooseFromContextMenu(each, 'U');
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abc");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), WithoutEuro(wintest::TextOf(plainEdit)));
    EXPECT_EQ(edit->Text(), "abc");
}

// A paste of nothing but refused characters changes nothing, the edit's undo
// included: Ctrl+Z still undoes the deletion before it, whichever key pasted.
TEST_F(Edit, RefusedPasteLeavesTheStepBeforeToUndo) {
    edit->SetCharFilter(AcceptsAllButEuro);
    for (const char* paste : {"Ctrl+V", "Shift+Insert"}) {
        SCOPED_TRACE(paste);
        Show("abc");
        Drive(Hwnd(edit), "€€", "Home Delete");
        ASSERT_EQ(edit->Text(), "bc");
        Drive(Hwnd(edit), "€€", paste);
        EXPECT_EQ(edit->Text(), "bc");
        Drive(Hwnd(edit), "", "Ctrl+Z");
        EXPECT_EQ(edit->Text(), "abc");
    }
}

// What another program or an input method puts in by message is put right
// as a paste is: the correction is one step, and Ctrl+Z gives back the text
// from before the message.
namespace {

struct MessageRow {
    const char* name;
    UINT message; // EM_REPLACESEL (at the end of "ab", undoable) or WM_SETTEXT
    const wchar_t* text;
    const char* after;
};

class EditMessage : public Edit, public ::testing::WithParamInterface<MessageRow> {};

} // namespace

TEST_P(EditMessage, IsPutRightAsOneStepToUndo) {
    const MessageRow& row = GetParam();
    edit->SetCharFilter(AcceptsAllButEuro);
    edit->SetMaxLength(6);
    Show("ab");
    SendMessageW(Hwnd(edit), EM_SETSEL, 2, 2);
    SendMessageW(Hwnd(edit), row.message, row.message == EM_REPLACESEL,
                 reinterpret_cast<LPARAM>(row.text));
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), row.after);
    Drive(Hwnd(edit), "", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"ab");
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditMessage,
    ::testing::Values(MessageRow{"ReplacementWithARefusedCharacter", EM_REPLACESEL, L"X€Y", "abXY"},
                      MessageRow{"ReplacementCutByTheLimit", EM_REPLACESEL, L"WXYZ12", "abWXYZ"},
                      MessageRow{"ReplacementOfLines", EM_REPLACESEL, L"X\r\nY", "abX Y"},
                      MessageRow{"ReplacementOfADecomposedLetter", EM_REPLACESEL, L"и\u0306",
                                 "abй"},
                      MessageRow{"TextWithARefusedCharacter", WM_SETTEXT, L"ab€XY", "abXY"},
                      MessageRow{"TextCutByTheLimit", WM_SETTEXT, L"abWXYZ12", "abWXYZ"},
                      MessageRow{"TextOfLines", WM_SETTEXT, L"ab\tX\nY", "ab X Y"},
                      MessageRow{"TextWithADecomposedLetter", WM_SETTEXT, L"abЕ\u0308", "abЁ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo gives back text the entry held, even past a limit lowered since; the
// guard stays in force after it.
TEST_F(Edit, UndoRestoresTextPastALoweredLimit) {
    edit->SetCharFilter(AcceptsAllButEuro);
    wintest::Type("abcdefghijkl");
    edit->SetMaxLength(8);
    Drive(Hwnd(edit), "", "Shift+Home Delete");
    EXPECT_EQ(edit->Text(), "");
    Drive(Hwnd(edit), "", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
    Drive(Hwnd(edit), "", "'€ End 'x");
    EXPECT_EQ(edit->Text(), "abcdefghijkl")
        << "still refused: the euro sign, and anything past the limit";
}

TEST_F(Edit, TypedAndPastedTextReachesTheModel) {
    wintest::Type("Да");
    Paste(L"ж€№");
    EXPECT_EQ(edit->Text(), "Даж€№");
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), "Даж€№");
}

TEST_F(Edit, CopyGivesTheSelectedCharacters) {
    Show(" 0xC8\u00A0");
    wintest::Key('A', {VK_CONTROL});
    wintest::SetClipboardText(L"before");
    wintest::Key('C', {VK_CONTROL});
    EXPECT_EQ(wintest::ClipboardText(), L" 0xC8\u00A0");
}

// Alt+Backspace undoes as Ctrl+Z does, so it too gives back a text longer
// than a limit lowered since.
TEST_F(Edit, AltBackspaceUndoesAsCtrlZDoes) {
    wintest::Type("abcdef");
    edit->SetMaxLength(4);
    Drive(Hwnd(edit), "", "Home Delete");
    EXPECT_EQ(edit->Text(), "bcdef");
    Drive(Hwnd(edit), "", "Alt+Backspace");
    EXPECT_EQ(edit->Text(), "abcdef");
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"abcdef");
    Drive(Hwnd(edit), "", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), "bcdef") << "undoing the undo, as Windows' edit does";
}

// Ctrl+Backspace deletes the word before the caret, or the selection, and is
// undone as one step; it never puts the character 0x7F into the text.
namespace {

struct WordRow {
    const char* name;
    const char* typed;
    const char* keys; // after typing, before Ctrl+Backspace
    const char* after;
};

class CtrlBackspace : public Edit, public ::testing::WithParamInterface<WordRow> {};

} // namespace

TEST_P(CtrlBackspace, DeletesTheWordBeforeTheCaret) {
    const WordRow& row = GetParam();
    wintest::Type(row.typed);
    Drive(Hwnd(edit), "", row.keys);
    Drive(Hwnd(edit), "", "Ctrl+Backspace");
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(wintest::Utf8TextOf(Hwnd(edit)), row.after);
    Drive(Hwnd(edit), "", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), row.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, CtrlBackspace,
    ::testing::Values(WordRow{"LastWord", "ab cd", "", "ab "},
                      WordRow{"SpacesAndTheWordBeforeThem", "ab cd  ", "", "ab "},
                      WordRow{"WordInTheMiddle", "ab cd ef", "Left Left Left", "ab  ef"},
                      WordRow{"PunctuationIsAWordOfItsOwn", "ab,,", "", "ab"},
                      WordRow{"LettersAfterPunctuation", "ab,cd", "", "ab,"},
                      WordRow{"RussianWord", "Привет мир", "", "Привет "},
                      WordRow{"TheSelectionAlone", "abcdef", "Shift+Left Shift+Left", "abcd"}),
    [](const ::testing::TestParamInfo<WordRow>& info) { return std::string(info.param.name); });

// A refusal is told once per edit, by every route a change takes: a beep and
// the first refused character, as put in, to OnRefuse. An edit without a
// refused character, one only cut by the limit included, tells nothing.
namespace {

int beeps = 0;
UINT beepType = 0xFFFF;
BOOL WINAPI CountingBeep(UINT type) {
    ++beeps;
    beepType = type;
    return MessageBeep(type);
}

enum class Route { Typing, CtrlV, ShiftInsert, PasteMessage, ReplaceMessage, TextMessage };

struct RefusalRow {
    const char* name;
    Route route;
    const char* putIn; // at the end of "12"
    const char* after;
    std::vector<std::string> told; // the characters OnRefuse gets, in order
};

class EditRefusal : public Edit, public ::testing::WithParamInterface<RefusalRow> {
protected:
    void SetUp() override {
        Edit::SetUp();
        beeps = 0;
        beepType = 0xFFFF;
        platform::win32::FieldBeep = CountingBeep;
    }
    void TearDown() override { platform::win32::FieldBeep = MessageBeep; }
};

} // namespace

TEST_P(EditRefusal, BeepsAndTellsTheFirstRefusedCharacter) {
    const RefusalRow& row = GetParam();
    edit->SetCharFilter(IsDigit);
    edit->SetMaxLength(5);
    std::vector<std::string> told;
    edit->OnRefuse = [&](TObject*, const String& refused) { told.push_back(refused); };
    Show("12");
    SendMessageW(Hwnd(edit), EM_SETSEL, 2, 2);
    const std::wstring putIn = platform::win32::Widen(row.putIn);
    wintest::SetClipboardText(putIn);
    switch (row.route) {
    case Route::Typing:
        wintest::Type(row.putIn);
        break;
    case Route::CtrlV:
        wintest::Key('V', {VK_CONTROL});
        break;
    case Route::ShiftInsert:
        wintest::Key(VK_INSERT, {VK_SHIFT});
        break;
    case Route::PasteMessage:
        SendMessageW(Hwnd(edit), WM_PASTE, 0, 0);
        break;
    case Route::ReplaceMessage:
        SendMessageW(Hwnd(edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(putIn.c_str()));
        break;
    case Route::TextMessage:
        SendMessageW(Hwnd(edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>((L"12" + putIn).c_str()));
        break;
    }
    EXPECT_EQ(edit->Text(), row.after);
    EXPECT_EQ(told, row.told);
    EXPECT_EQ(beeps, static_cast<int>(row.told.size()));
    if (beeps > 0) {
        EXPECT_EQ(beepType, static_cast<UINT>(MB_OK)) << "the default beep";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditRefusal,
    ::testing::Values(RefusalRow{"EachTypedKey", Route::Typing, "a3€", "123", {"a", "€"}},
                      RefusalRow{"CtrlV", Route::CtrlV, "a3€", "123", {"a"}},
                      RefusalRow{"ShiftInsert", Route::ShiftInsert, "a3€", "123", {"a"}},
                      RefusalRow{"PasteMessage", Route::PasteMessage, "a3€", "123", {"a"}},
                      RefusalRow{"ReplaceMessage", Route::ReplaceMessage, "a3€", "123", {"a"}},
                      RefusalRow{"TextMessage", Route::TextMessage, "a3€", "123", {"a"}},
                      // A letter with a mark that composes into nothing is refused whole.
                      RefusalRow{"LetterWithAMark", Route::CtrlV, "3a\u0308", "123", {"a\u0308"}},
                      RefusalRow{"NothingRefused", Route::CtrlV, "34", "1234", {}},
                      RefusalRow{"OnlyCutByTheLimit", Route::ShiftInsert, "34567", "12345", {}},
                      RefusalRow{"LineBreakAsPutIn", Route::CtrlV, "3\r\n4", "1234", {"\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Wine's edit shows no balloon tip of its own; where it does not, the edit
// shows one that looks and goes as Windows' does.
TEST_F(Edit, BalloonTipPointsAtTheEditAndLeavesItTheFocus) {
    wintest::Type("ab");
    const std::string text = "° не отображается этим индикатором";
    edit->ShowBalloonTip(text);
    std::vector<wintest::ShownToolTip> tips;
    ASSERT_TRUE(wintest::WaitFor([&] { return !(tips = wintest::VisibleBalloonTips()).empty(); }));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, platform::win32::Widen(text));
    EXPECT_TRUE(wintest::PointsAt(tips[0], Hwnd(edit)));
    EXPECT_EQ(GetFocus(), Hwnd(edit));
    EXPECT_EQ(GetForegroundWindow(), window());

    edit->ShowBalloonTip("второй");
    wintest::Pump();
    tips = wintest::VisibleBalloonTips();
    ASSERT_EQ(tips.size(), 1u) << "one tip, in place of the first";
    EXPECT_EQ(tips[0].text, L"второй");

    wintest::Type("c");
    EXPECT_TRUE(wintest::WaitFor([] { return wintest::VisibleBalloonTips().empty(); }))
        << "gone at the next key";
    EXPECT_EQ(edit->Text(), "abc") << "which the edit takes as ever";
}

TEST_F(Edit, BalloonTipGoesWithTheFocus) {
    TEdit* other = Place<TEdit>(0, 40, 200, 21);
    FlushControls();
    wintest::Click(Hwnd(edit), {5, 5});
    edit->ShowBalloonTip("° не отображается этим индикатором");
    ASSERT_TRUE(wintest::WaitFor([] { return wintest::VisibleBalloonTips().size() == 1; }));
    wintest::Click(Hwnd(other), {5, 5});
    EXPECT_TRUE(wintest::WaitFor([] { return wintest::VisibleBalloonTips().empty(); }));
}
