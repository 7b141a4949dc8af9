// TEdit: its length limit and character filter, driven by typing, pasting and
// undo, and the messages other programs send; copying gives the text exactly.

#include "ShownForm.h"

#include "platform/Edit.h"
#include "platform/win32/WideText.h"

#include <sstream>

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

class Edit : public ShownForm {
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
        EntryCase{"AcceptedCharacterReplacesTheSelection", 0, "12", 0, 2, "3", "3", 1, true}),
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
        // A one-line field takes the first line of the clipboard.
        EntryCase{"FirstLineOnly", 0, "", 0, 0, "ab\r\ncd", "ab", 2}),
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

class EditKeys : public BesidePlainEdit, public ::testing::WithParamInterface<KeysRow> {};

} // namespace

TEST_P(EditKeys, EndAsAPlainEditLessTheRefused) {
    const KeysRow& row = GetParam();
    HWND plainEdit = PlainEdit(row.limit);
    Drive(Hwnd(edit), row.clipboard, row.keys);
    Drive(plainEdit, row.clipboard, row.keys);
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
        // A one-line edit takes the first line of what is pasted.
        KeysRow{"PasteOfTwoLines", 0, "X\r\nY", "'ab Ctrl+V", "abX"},
        KeysRow{"UndoAfterAPasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V Ctrl+Z", nullptr},
        KeysRow{"UndoOfTheUndoOfAPasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V Ctrl+Z Ctrl+Z",
                nullptr},
        KeysRow{"PasteOverAllCutByTheLimit", 6, "ПриветWorld", "'abcd Shift+Home Ctrl+V", "Привет"},
        KeysRow{"UndoOfAPasteOverAllCutByTheLimit", 6, "ПриветWorld",
                "'abcd Shift+Home Ctrl+V Ctrl+Z", nullptr},
        KeysRow{"UndoAcrossARefusedCharacter", 0, "", "'xy Home 'ab '€ 'c Ctrl+Z", nullptr},
        KeysRow{"UndoOfAPasteWithARefusedCharacter", 0, "X€Y", "'abc Home Ctrl+V Ctrl+Z", nullptr}),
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
