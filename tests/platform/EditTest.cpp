// TEdit's length limit and character filter, driven by typing, pasting, undo
// and redo; copying gives the text exactly; OnRefuse hears what it refused.

#include "EditFixture.h"

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

driver::Key KeyNamed(const std::string& name) {
    using driver::Key;
    static const std::pair<const char*, Key> keys[] = {
        {"Home", Key::Home},     {"End", Key::End},     {"Delete", Key::Delete},
        {"Left", Key::Left},     {"Right", Key::Right}, {"Backspace", Key::Backspace},
        {"Insert", Key::Insert}, {"A", Key::A},         {"C", Key::C},
        {"V", Key::V},           {"X", Key::X},         {"Y", Key::Y},
        {"Z", Key::Z},
    };
    for (const auto& [keyName, key] : keys)
        if (name == keyName)
            return key;
    ADD_FAILURE() << "no key named " << name;
    return Key::Escape;
}

// Puts the text on the clipboard, then gives the focused field the keys: steps
// apart by spaces, 'text types the text, Redo redoes as the user does, anything
// else names a key with the modifiers held for it, joined by + (Shift+Home).
void Drive(const char* clipboard, const char* keys) {
    driver::SetClipboard(clipboard);
    std::istringstream steps(keys);
    for (std::string step; steps >> step;) {
        if (step.front() == '\'') {
            driver::Type(step.substr(1));
            continue;
        }
        if (step == "Redo") {
            driver::PressRedo();
            continue;
        }
        unsigned modifiers = driver::NoModifier;
        std::istringstream parts(step);
        std::string part;
        while (std::getline(parts, part, '+') && !parts.eof()) {
            if (part == "Shift")
                modifiers |= driver::Shift;
            else if (part == "Ctrl")
                modifiers |= driver::Ctrl;
            else if (part == "Alt")
                modifiers |= driver::Alt;
            else
                ADD_FAILURE() << "no modifier named " << part;
        }
        driver::PressKey(KeyNamed(part), modifiers);
    }
}

void Paste(const char* text) {
    driver::SetClipboard(text);
    driver::PressKey(driver::Key::V, driver::Ctrl);
}

// The same keys drive the edit and the toolkit's plain edit, with the same
// length limit, side by side. The edit must end with the plain one's text,
// less the refused characters (here the euro sign): whatever the keys do,
// typing, deleting, cutting, pasting, undoing and redoing, the rest of the
// user's text stays. How much one undo step holds (typing going on at the
// caret, a paste there) is the toolkit's to say: where a row's outcome depends
// on it, the plain edit is the only measure.
constexpr const char* AsThePlainEdit = nullptr;

struct KeysRow {
    const char* name;
    int limit; // 0: none
    const char* clipboard;
    const char* keys; // as Drive takes them
    // What both end with, as a reader can check by hand: where the field
    // keeps a history of steps, and where it keeps one step that a second
    // undo redoes.
    const char* after;
    const char* afterWithOneStep;
    // What the plain edit is given to paste instead, where the edit's own
    // rule makes the text another: its line breaks and tabs written as
    // spaces, its letters composed. nullptr: the same clipboard.
    const char* plainClipboard = nullptr;
};

std::string WithoutEuro(std::string text) {
    const std::string euro = "€";
    for (std::size_t at; (at = text.find(euro)) != std::string::npos;)
        text.erase(at, euro.size());
    return text;
}

// 45 letters, more than a line of 40 holds, each one UTF-16 unit as the
// plain edit's limit counts.
constexpr char FortyFiveShcha[] = "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ";
static_assert(sizeof FortyFiveShcha == 45 * 2 + 1);

void PrintTo(const KeysRow& row, std::ostream* out) {
    *out << row.name;
}

class EditKeys : public Edit, public ::testing::WithParamInterface<KeysRow> {};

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
        driver::Select(edit, c.selectionStart, c.selectionStart + c.selectionLength);
    }

    void ExpectAfter() {
        const EntryCase& c = GetParam();
        EXPECT_EQ(driver::ShownText(edit), c.after);
        EXPECT_EQ(edit->Text(), c.after);
        if (c.caret >= 0) {
            EXPECT_EQ(driver::Caret(edit), c.caret);
        }
    }
};

std::string CaseName(const ::testing::TestParamInfo<EntryCase>& info) {
    return info.param.name;
}

class EditTyping : public EditEntry {};
class EditPaste : public EditEntry {};

} // namespace

TEST_P(EditKeys, EndAsThePlainEditLessTheRefused) {
    const KeysRow& row = GetParam();
    edit->SetCharFilter(AcceptsAllButEuro);
    edit->SetMaxLength(row.limit);
    driver::TPlainField plain(edit, {0, 30, 200, 21}, row.limit);
    Drive(row.clipboard, row.keys);
    plain.Click({5, 5});
    Drive(row.plainClipboard ? row.plainClipboard : row.clipboard, row.keys);
    EXPECT_EQ(driver::ShownText(edit), WithoutEuro(plain.Text()));
    EXPECT_EQ(edit->Text(), driver::ShownText(edit));
    const char* after = driver::Backend().undoKeepsOneStep ? row.afterWithOneStep : row.after;
    if (after) {
        EXPECT_EQ(edit->Text(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditKeys,
    ::testing::Values(
        KeysRow{"UndoOfDeletingTheFirst", 8, "", "'abcdef Home Delete Ctrl+Z", "abcdef", "abcdef"},
        KeysRow{"UndoOfTypingOverASelection", 8, "", "'abcdef Shift+Home 'X Ctrl+Z", "abcdef",
                "abcdef"},
        KeysRow{"UndoOfDeletingASelection", 8, "",
                "'abcdef Left Left Shift+Left Shift+Left Delete Ctrl+Z", "abcdef", "abcdef"},
        KeysRow{"RedoAfterUndo", 8, "", "'abcdef Home Delete Ctrl+Z Redo", "bcdef", "bcdef"},
        KeysRow{"UndoAndRedoOfBackspaces", 8, "",
                "'abcdef Left Backspace Backspace Ctrl+Z Redo Ctrl+Z", "abcdef", "abcdef"},
        KeysRow{"UndoOfACut", 8, "", "'abcdef Shift+Home Ctrl+X Ctrl+Z", "abcdef", "abcdef"},
        KeysRow{"CutAndPasteElsewhere", 8, "", "'abcdef Shift+Left Shift+Left Ctrl+X Home Ctrl+V",
                "efabcd", "efabcd"},
        KeysRow{"UndoOfAPaste", 8, "XYZ", "'abc Left Ctrl+V Ctrl+Z", "abc", AsThePlainEdit},
        KeysRow{"PasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V", "abcdefXY", "abcdefXY"},
        KeysRow{"UndoAfterAPasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V Ctrl+Z", "abcdef",
                AsThePlainEdit},
        KeysRow{"RedoOfAPasteCutByTheLimit", 8, "XYZW", "'abcdef Ctrl+V Ctrl+Z Redo", "abcdefXY",
                "abcdefXY"},
        KeysRow{"PasteOverAllCutByTheLimit", 6, "ПриветWorld", "'abcd Shift+Home Ctrl+V", "Привет",
                "Привет"},
        KeysRow{"UndoOfAPasteOverAllCutByTheLimit", 6, "ПриветWorld",
                "'abcd Shift+Home Ctrl+V Ctrl+Z", "abcd", AsThePlainEdit},
        KeysRow{"UndoAcrossARefusedCharacter", 0, "", "'xy Home 'ab '€ 'c Ctrl+Z", "xy",
                AsThePlainEdit},
        KeysRow{"RedoAcrossARefusedCharacter", 0, "", "'xy Home 'ab '€ 'c Ctrl+Z Redo", "abcxy",
                "abcxy"},
        KeysRow{"UndoOfAPasteWithARefusedCharacter", 0, "X€Y", "'abc Home Ctrl+V Ctrl+Z", "abc",
                AsThePlainEdit},
        KeysRow{"UndoOfTypingAfterAnAmendedPaste", 0, "X€Y", "'abc Ctrl+V 'z Ctrl+Z", "abcXY",
                AsThePlainEdit},
        // An amended paste into an emptied entry is a step of its own, apart
        // from the deletion before it.
        KeysRow{"UndoOfAPasteCutByTheLimitIntoAnEmptiedEntry", 8, "ABCDEFGHIJKL",
                "'Привет Ctrl+A Backspace Ctrl+V Ctrl+Z", "", AsThePlainEdit},
        KeysRow{"UndoOfAPasteWithARefusedCharacterIntoAnEmptiedEntry", 0, "X€Y",
                "'Привет Ctrl+A Backspace Ctrl+V Ctrl+Z", "", AsThePlainEdit},
        // A refused key right after the caret moved still leaves the typing
        // before the move and the typing after it apart.
        KeysRow{"UndoOfTypingAfterARefusedKeyAtAMovedCaret", 0, "", "'abcd Left Left '€ 'X Ctrl+Z",
                "abcd", AsThePlainEdit},
        KeysRow{"RedoOfTypingAfterARefusedKeyAtAMovedCaret", 0, "",
                "'abcd Left Left '€ 'X Ctrl+Z Redo", "abXcd", "abXcd"},
        // Lines and tabs pasted are one line, letters with their marks composed.
        KeysRow{"PasteOfTwoLines", 0, "X\r\nY", "'ab Ctrl+V", "abX Y", "abX Y", "X Y"},
        KeysRow{"UndoOfAPasteOfTwoLines", 0, "X\r\nY", "'ab Left Ctrl+V Ctrl+Z", "ab", "ab", "X Y"},
        KeysRow{"ShiftInsertOfLinesAndTabs", 0, "a\tb\nc\rd\r\n", "Shift+Insert", "a b c d ",
                "a b c d ", "a b c d "},
        KeysRow{"UndoOfAShiftInsertOfLinesAndTabs", 0, "a\tb\nc\rd\r\n",
                "'xy Left Shift+Insert Ctrl+Z", "xy", "xy", "a b c d "},
        KeysRow{"ShiftInsertOfDecomposedLetters", 0, "и\u0306Е\u0308", "'ab Shift+Insert", "abйЁ",
                "abйЁ", "йЁ"},
        KeysRow{"UndoOfAPasteOfDecomposedLetters", 0, "и\u0306Е\u0308", "'ab Left Ctrl+V Ctrl+Z",
                "ab", "ab", "йЁ"},
        // Shift+Insert pastes as Ctrl+V does, and what the rule keeps of it
        // is one step that Ctrl+Z undoes.
        KeysRow{"ShiftInsertCutByTheLimit", 8, "XYZW", "'abcdef Shift+Insert", "abcdefXY",
                "abcdefXY"},
        KeysRow{"UndoOfAShiftInsertCutByTheLimit", 8, "XYZW", "'abcdef Left Shift+Insert Ctrl+Z",
                "abcdef", "abcdef"},
        KeysRow{"RedoOfAShiftInsertCutByTheLimit", 8, "XYZW",
                "'abcdef Left Shift+Insert Ctrl+Z Redo", "abcdeXYf", "abcdeXYf"},
        KeysRow{"UndoOfAShiftInsertWithARefusedCharacter", 0, "X€Y",
                "'abc Left Shift+Insert Ctrl+Z", "abc", "abc"},
        KeysRow{"UndoOfAShiftInsertOfFortyFiveLettersAtForty", 40, FortyFiveShcha,
                "'ab Left Shift+Insert Ctrl+Z", "ab", "ab"}),
    [](const ::testing::TestParamInfo<KeysRow>& info) { return std::string(info.param.name); });

TEST_P(EditTyping, InsertsOnlyWhatFitsAndPasses) {
    Prepare();
    driver::Type(GetParam().inserted);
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
    Paste(GetParam().inserted);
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
    EXPECT_EQ(driver::ShownText(edit), "0123456789AB");
    EXPECT_EQ(edit->Text(), "0123456789AB");
    driver::Select(edit, 12, 12);

    driver::Type("Z"); // still over the limit: refused
    EXPECT_EQ(driver::ShownText(edit), "0123456789AB");
    Drive("", "Backspace");
    EXPECT_EQ(edit->Text(), "0123456789A");
    Drive("", "Home Delete");
    EXPECT_EQ(edit->Text(), "123456789A");
    driver::Select(edit, 2, 8); // "345678"
    Drive("", "Backspace");
    EXPECT_EQ(edit->Text(), "129A");
    driver::Type("xyzw");
    EXPECT_EQ(edit->Text(), "12xyzw9A");
    EXPECT_EQ(driver::ShownText(edit), "12xyzw9A");
}

TEST_F(Edit, SettingTheLimitInForceKeepsTheSelection) {
    edit->SetMaxLength(8);
    driver::Type("Привет");
    driver::Select(edit, 1, 4);
    for (int tick = 0; tick < 3; ++tick)
        Dispatch([&](TObject*) { edit->SetMaxLength(8); }, nullptr);
    EXPECT_EQ(driver::SelectedText(edit), "рив");
    EXPECT_EQ(driver::Selection(edit), (driver::TSelection{1, 4}));
    // A new limit, shorter or longer, keeps it as well.
    Dispatch([&](TObject*) { edit->SetMaxLength(4); }, nullptr);
    Dispatch([&](TObject*) { edit->SetMaxLength(40); }, nullptr);
    EXPECT_EQ(driver::SelectedText(edit), "рив");
    EXPECT_EQ(driver::Selection(edit), (driver::TSelection{1, 4}));
    EXPECT_EQ(edit->MaxLength(), 40);
}

TEST_F(Edit, ZeroMeansNoLimit) {
    edit->SetMaxLength(3);
    edit->SetMaxLength(0);
    EXPECT_EQ(edit->MaxLength(), 0);
    const std::string typed(100, 'x');
    driver::Type(typed);
    EXPECT_EQ(driver::ShownText(edit), typed);
    edit->SetMaxLength(-5);
    EXPECT_EQ(edit->MaxLength(), 0);
    const std::string pasted(40000, 'y'); // past Windows' default limit of an edit
    Paste(pasted.c_str());
    EXPECT_EQ(edit->Text().size(), typed.size() + pasted.size());
    EXPECT_EQ(edit->Text(), typed + pasted);
    EXPECT_EQ(driver::ShownText(edit), typed + pasted);
}

// Undo and redo give back text the entry held, even past a limit lowered
// since; the guard stays in force after them. A second undo goes a step
// further back where the field keeps a history, and redoes the first where it
// keeps one step.
TEST_F(Edit, UndoAndRedoRestoreTextPastALoweredLimit) {
    const char* afterTwoUndos = driver::Backend().undoKeepsOneStep ? "abcdefghijk" : "";
    edit->SetCharFilter(AcceptsAllButEuro);
    driver::Type("abcdefghijkl");
    edit->SetMaxLength(8);
    Drive("", "Backspace Ctrl+Z");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
    Drive("", "'€ 'x");
    EXPECT_EQ(edit->Text(), "abcdefghijkl")
        << "still refused: the euro sign, and anything past the limit";

    Drive("", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), afterTwoUndos);
    Drive("", "Redo");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
    Drive("", "'€ Home 'x");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
    EXPECT_EQ(driver::ShownText(edit), "abcdefghijkl");
}

TEST_F(Edit, UndoRestoresTextPastALoweredLimit) {
    edit->SetCharFilter(AcceptsAllButEuro);
    driver::Type("abcdefghijkl");
    edit->SetMaxLength(8);
    Drive("", "Shift+Home Delete");
    EXPECT_EQ(edit->Text(), "");
    Drive("", "Ctrl+Z");
    EXPECT_EQ(edit->Text(), "abcdefghijkl");
    Drive("", "'€ End 'x");
    EXPECT_EQ(edit->Text(), "abcdefghijkl")
        << "still refused: the euro sign, and anything past the limit";
}

// A combining mark typed right after the letter it belongs to makes the
// precomposed letter of the two; undo gives the letter back.
TEST_F(Edit, MarkTypedAfterItsLetterComposesWithIt) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"и", "\u0306", "й"}, {"И", "\u0306", "Й"}, {"е", "\u0308", "ё"}, {"Е", "\u0308", "Ё"}};
    for (const auto& [letter, mark, composed] : cases) {
        SCOPED_TRACE(composed);
        Show("");
        driver::Type(std::string("д") + letter);
        driver::Select(edit, 2, 2);
        driver::Type(mark);
        EXPECT_EQ(driver::ShownText(edit), std::string("д") + composed);
        EXPECT_EQ(driver::Caret(edit), 2);
        Drive("", "Ctrl+Z");
        EXPECT_EQ(driver::ShownText(edit), std::string("д") + letter);
    }
}

// A paste of nothing but refused characters changes nothing, the edit's undo
// included: Ctrl+Z still undoes the deletion before it, whichever key pasted.
TEST_F(Edit, RefusedPasteLeavesTheStepBeforeToUndo) {
    edit->SetCharFilter(AcceptsAllButEuro);
    for (const char* paste : {"Ctrl+V", "Shift+Insert"}) {
        SCOPED_TRACE(paste);
        Show("abc");
        Drive("€€", "Home Delete");
        ASSERT_EQ(edit->Text(), "bc");
        Drive("€€", paste);
        EXPECT_EQ(edit->Text(), "bc");
        Drive("", "Ctrl+Z");
        EXPECT_EQ(edit->Text(), "abc");
    }
}

TEST_F(Edit, TypedAndPastedTextReachesTheModel) {
    driver::Type("Да");
    Paste("ж€№");
    EXPECT_EQ(edit->Text(), "Даж€№");
    EXPECT_EQ(driver::ShownText(edit), "Даж€№");
}

TEST_F(Edit, CopyGivesTheSelectedCharacters) {
    Show(" 0xC8\u00A0");
    driver::PressKey(driver::Key::A, driver::Ctrl);
    driver::SetClipboard("before");
    driver::PressKey(driver::Key::C, driver::Ctrl);
    EXPECT_EQ(driver::Clipboard(), " 0xC8\u00A0");
}

// Ctrl+Backspace deletes the word before the caret, or the selection, and is
// undone as one step; it never puts the character 0x7F into the text.
namespace {

struct WordRow {
    const char* name;
    const char* typed;
    const char* keys; // after typing, before Ctrl+Backspace
    const char* after;
    // Where Ctrl+Backspace extends the selection to the word before the caret
    // (nullptr: as after).
    const char* afterWhereTheSelectionExtends = nullptr;
};

class CtrlBackspace : public Edit, public ::testing::WithParamInterface<WordRow> {};

} // namespace

TEST_P(CtrlBackspace, DeletesTheWordBeforeTheCaret) {
    const WordRow& row = GetParam();
    driver::Type(row.typed);
    Drive("", row.keys);
    const char* after =
        driver::Backend().wordDeletionExtendsTheSelection && row.afterWhereTheSelectionExtends
            ? row.afterWhereTheSelectionExtends
            : row.after;
    Drive("", "Ctrl+Backspace");
    EXPECT_EQ(edit->Text(), after);
    EXPECT_EQ(driver::ShownText(edit), after);
    Drive("", "Ctrl+Z");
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
                      WordRow{"TheSelectionAlone", "abcdef", "Shift+Left Shift+Left", "abcd", ""},
                      WordRow{"TheSelectionAndTheWordBeforeIt", "ab cdef", "Shift+Left Shift+Left",
                              "ab cd", "ab "}),
    [](const ::testing::TestParamInfo<WordRow>& info) { return std::string(info.param.name); });

// Every key that pastes puts in one line of composed letters.
namespace {

struct RouteRow {
    const char* name;
    const char* keys;
};

class EditRoute : public Edit, public ::testing::WithParamInterface<RouteRow> {};

} // namespace

TEST_P(EditRoute, PutsInOneLineOfComposedLetters) {
    edit->SetCharFilter(AcceptsAllButEuro);
    for (const auto& [putIn, shown] : OneLineCases()) {
        SCOPED_TRACE(putIn);
        Show("");
        Drive(putIn, GetParam().keys);
        EXPECT_EQ(driver::ShownText(edit), shown);
        EXPECT_EQ(edit->Text(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Edit, EditRoute,
                         ::testing::Values(RouteRow{"CtrlV", "Ctrl+V"},
                                           RouteRow{"ShiftInsert", "Shift+Insert"}),
                         [](const ::testing::TestParamInfo<RouteRow>& info) {
                             return std::string(info.param.name);
                         });

// OnRefuse hears of the first character the filter refused in each change of
// the user's, as put in (a letter with its mark, a line break as it came), and
// of nothing else: what the limit cuts off is not a character the entry refuses.
namespace {

enum class Filter { AllButEuro, Digits };

struct RefusalRow {
    const char* name;
    Filter filter;
    int limit;
    const char* before; // the caret after it
    const char* clipboard;
    const char* keys; // as Drive takes them
    std::vector<std::string> reported;
    const char* after;
};

class EditRefusal : public Edit, public ::testing::WithParamInterface<RefusalRow> {};

} // namespace

TEST_P(EditRefusal, ReportsTheFirstRefusedCharacterOfEachChange) {
    const RefusalRow& row = GetParam();
    if (row.filter == Filter::Digits)
        edit->SetCharFilter(IsDigit);
    else
        edit->SetCharFilter(AcceptsAllButEuro);
    edit->SetMaxLength(row.limit);
    Show(row.before);
    const int end = static_cast<int>(driver::ShownText(edit).size()); // ASCII before
    driver::Select(edit, end, end);
    std::vector<std::string> reported;
    edit->OnRefuse = [&](TObject* sender, const String& refused) {
        EXPECT_EQ(sender, edit);
        reported.push_back(refused);
    };
    Drive(row.clipboard, row.keys);
    EXPECT_EQ(reported, row.reported);
    EXPECT_EQ(edit->Text(), row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, EditRefusal,
    ::testing::Values(
        RefusalRow{"RefusedKeyAlone", Filter::AllButEuro, 0, "", "", "'€", {"€"}, ""},
        RefusalRow{"EachRefusedKey", Filter::AllButEuro, 0, "", "", "'a€ '€b", {"€", "€"}, "ab"},
        RefusalRow{
            "NothingRefused", Filter::AllButEuro, 0, "", "", "'abc Home Delete Ctrl+Z", {}, "abc"},
        RefusalRow{"CutByTheLimitOnly", Filter::AllButEuro, 4, "", "", "'abcdef", {}, "abcd"},
        RefusalRow{"EachTypedKey", Filter::Digits, 5, "12", "", "'a3€", {"a", "€"}, "123"},
        RefusalRow{"CtrlV", Filter::Digits, 5, "12", "a3€", "Ctrl+V", {"a"}, "123"},
        RefusalRow{"ShiftInsert", Filter::Digits, 5, "12", "a3€", "Shift+Insert", {"a"}, "123"},
        // A letter with a mark that composes into nothing is refused whole.
        RefusalRow{
            "LetterWithAMark", Filter::Digits, 5, "12", "3a\u0308", "Ctrl+V", {"a\u0308"}, "123"},
        RefusalRow{"NothingRefusedInAPaste", Filter::Digits, 5, "12", "34", "Ctrl+V", {}, "1234"},
        RefusalRow{
            "OnlyCutByTheLimit", Filter::Digits, 5, "12", "34567", "Shift+Insert", {}, "12345"},
        RefusalRow{
            "LineBreakAsPutIn", Filter::Digits, 5, "12", "3\r\n4", "Ctrl+V", {"\r\n"}, "1234"}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// SelStart counts characters, whatever the toolkit counts: a letter beyond
// 16 bits is one, as are Cyrillic letters; with a selection, its start.
TEST_F(Edit, SelStartIsTheCaretInCharactersOrTheSelectionsStart) {
    driver::Type("𝔸Дом");
    EXPECT_EQ(edit->SelStart(), 4);
    driver::PressKey(driver::Key::Left);
    EXPECT_EQ(edit->SelStart(), 3);
    driver::PressKey(driver::Key::Left, driver::Shift);
    driver::PressKey(driver::Key::Left, driver::Shift);
    EXPECT_EQ(edit->SelStart(), 1);
    driver::PressKey(driver::Key::Home);
    EXPECT_EQ(edit->SelStart(), 0);
}

class EditFocus : public ShownForm {};

TEST_F(EditFocus, FocusedFollowsTheKeyboardFocus) {
    auto* first = Place<platform::TEdit>(0, 0, 100, 21);
    auto* second = Place<platform::TEdit>(0, 30, 100, 21);
    ShowActive();
    driver::Click(first, {5, 5});
    EXPECT_TRUE(first->Focused());
    EXPECT_FALSE(second->Focused());
    driver::Click(second, {5, 5});
    EXPECT_TRUE(second->Focused());
    EXPECT_FALSE(first->Focused());
}
