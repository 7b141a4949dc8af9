// The 100 ms refresh: result fields of the seven-segment page, the LCD page's
// limit and memo, and what it leaves alone.

#include "ToolTips.h"
#include "Win32FormFixture.h"

using namespace platform;

namespace {

std::string Cathode() {
    // The result helpers read through Win32FormTest::Shown rather than the control's Text(), so a
    // refresh has to reach the window itself.
    return Win32FormTest::Shown(Form1->LabeledEdit1);
}
std::string Anode() {
    return Win32FormTest::Shown(Form1->LabeledEdit2);
}
std::string Entry() {
    return Win32FormTest::Shown(Form1->LabeledEdit3);
}
std::string MemoText() {
    // Turns CRLF into LF and narrows to UTF-8, so the memo can be compared with plain literals.
    return platform::win32::Narrow(
        platform::win32::FromCrLf(wintest::TextOf(Win32FormTest::Hwnd(Form1->Memo1))));
}

// Segment centres by slot.
const POINT SegmentCentre[] = {{53, 20}, {53, 100}, {53, 180}, {12, 60},
                               {94, 60}, {12, 140}, {94, 140}, {116, 180}};

// Each click toggles the segment, so a slot listed twice ends dark.
void Light(std::initializer_list<int> litSlots) {
    for (int slot : litSlots)
        Win32FormTest::ClickAt(Form1->Image1, SegmentCentre[slot]);
}

// The defaulted == lets EXPECT_EQ compare start and end together and print both when they differ.
struct Selection {
    DWORD start = 0, end = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};

// EM_GETSEL writes the start through the pointer in wParam and the end through the one in lParam.
Selection SelectionOf(HWND edit) {
    Selection selection;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

} // namespace

TEST_F(Win32FormTest, TimerFillsTheResultFieldsByItself) {
    // With nothing lit, the cathode field is all zeros and the anode field is its complement, all
    // ones. WaitFor polls for up to 2000 ms.
    Form1->Timer1->SetEnabled(true);
    EXPECT_TRUE(
        wintest::WaitFor([] { return Cathode() == "00000000" && Anode() == "11111111"; }, 2000));
}

TEST_F(Win32FormTest, DigitZeroInEveryNumberSystem) {
    // Lighting a to f gives cathode bits 00111111. The anode field is the complement, 11000000. In
    // decimal that is 63 and 192, and in hex 0x3F and 0xC0, with the prefix and upper-case digits.
    Light({0, 4, 6, 2, 5, 3}); // a b c d e f
    Tick();
    EXPECT_EQ(Cathode(), "00111111");
    EXPECT_EQ(Anode(), "11000000");
    ChooseNumberSystem(1);
    Tick();
    EXPECT_EQ(Cathode(), "63");
    EXPECT_EQ(Anode(), "192");
    ChooseNumberSystem(2);
    Tick();
    EXPECT_EQ(Cathode(), "0x3F");
    EXPECT_EQ(Anode(), "0xC0");
}

struct SelectorRow {
    const char* name;
    std::vector<std::pair<TComboBox * TForm1::*, std::string>>
        typed;                  // selector, keys typed into it
    std::vector<int> litBefore; // lit, then one refresh, before typing
    std::vector<int> litAfter;  // lit after typing
    std::string cathode;        // after the next refresh
};

class SelectorRefresh : public Win32FormTest, public ::testing::WithParamInterface<SelectorRow> {};

TEST_P(SelectorRefresh, AppliesSelectorsSlotBySlot) {
    const SelectorRow& row = GetParam();
    // The order is: light, refresh, type into the selectors, light, refresh. The first refresh
    // fixes bit values before the selectors move, which UnnamedBitKeepsItsValue depends on.
    for (int slot : row.litBefore)
        ClickAt(Form1->Image1, SegmentCentre[slot]);
    Tick();
    for (const auto& [selector, keys] : row.typed)
        TypeInto(Form1->*selector, keys);
    for (int slot : row.litAfter)
        ClickAt(Form1->Image1, SegmentCentre[slot]);
    Tick();
    EXPECT_EQ(Cathode(), row.cathode);
}

// In MovedSelectors, a goes to bit 7 and the other typed selector to bit 0. Lighting only a then
// gives 10000000, because bit 7 is set and the bit-0 slot is dark.
INSTANTIATE_TEST_SUITE_P(
    Selectors, SelectorRefresh,
    ::testing::Values(
        SelectorRow{"MovedSelectors",
                    {{&TForm1::ComboBox1, "7"}, {&TForm1::ComboBox8, "0"}},
                    {},
                    {0},
                    "10000000"},
        // a and g both on bit 0: g, the higher slot, decides.
        SelectorRow{
            "SharedBitFollowsHigherSlotDark", {{&TForm1::ComboBox2, "0"}}, {}, {0}, "00000000"},
        SelectorRow{
            "SharedBitFollowsHigherSlotLit", {{&TForm1::ComboBox2, "0"}}, {}, {1}, "00000001"},
        // a moves to bit 7, which dp (dark) decides; bit 0, named by nobody now, keeps its 1.
        SelectorRow{"UnnamedBitKeepsItsValue", {{&TForm1::ComboBox1, "7"}}, {0}, {}, "00000001"},
        // "9" completes no item: a takes no part, and bit 0 keeps what it had.
        SelectorRow{
            "SelectorWithNoItemIsLeftOut", {{&TForm1::ComboBox1, "9"}}, {}, {0}, "00000000"},
        SelectorRow{
            "SelectorWithNoItemKeepsTheBitLit", {{&TForm1::ComboBox1, "9"}}, {0}, {0}, "00000001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32FormTest, NoNumberSystemChosenLeavesTheFieldsAlone) {
    Tick();
    // An item index of -1 means no number system is chosen. FlushControls pushes "mine" into the
    // window before the refresh, which must then leave both fields as they are, including the
    // anode value from the first Tick.
    Form1->RadioGroup1->SetItemIndex(-1);
    Form1->LabeledEdit1->SetText("mine");
    FlushControls();
    Light({0});
    Tick();
    EXPECT_EQ(Cathode(), "mine");
    EXPECT_EQ(Anode(), "11111111");
}

// The outputs are for copying: typing, pasting or deleting there changes
// nothing, even before the next tick, on either page.
TEST_F(Win32FormTest, OutputsTakeNoInputAndStillCopy) {
    // Each output has the page it lives on, so ShowPage can make its window exist and be visible
    // before input is sent.
    struct Output {
        const char* name;
        int page;
        const TControl* control;
    };
    for (const Output& output :
         {Output{"cathode", 0, Form1->LabeledEdit1}, Output{"anode", 0, Form1->LabeledEdit2},
          Output{"memo", 1, Form1->Memo1}, Output{"glyph code", 1, Form1->Edit1}}) {
        SCOPED_TRACE(output.name);
        ShowPage(output.page);
        // On the LCD page, an entry and a picture click give the memo and the glyph-code field
        // some text, so the non-empty assertion below has something to protect.
        if (output.page == 1) {
            TypeInto(Form1->LabeledEdit3, "Да");
            ClickAt(Form1->Image2, {10, 10});
        }
        Tick();
        const std::string shown = output.control->Text();
        ASSERT_FALSE(shown.empty());
        // Every editing path is tried in turn: typing, both paste keys, Ctrl+Backspace, select-all
        // with Delete, and Ctrl+X.
        wintest::Click(Hwnd(output.control), {5, 5});
        wintest::SetClipboardText(L"pasted");
        wintest::Type("zz");
        wintest::Key('V', {VK_CONTROL});
        wintest::Key(VK_INSERT, {VK_SHIFT});
        wintest::Key(VK_BACK, {VK_CONTROL});
        wintest::Key('A', {VK_CONTROL});
        wintest::Key(VK_DELETE);
        wintest::Key('X', {VK_CONTROL});
        // Both the control's text and the window's text are checked, because a change could reach
        // either one alone.
        EXPECT_EQ(output.control->Text(), shown);
        EXPECT_EQ(platform::win32::Narrow(
                      platform::win32::FromCrLf(wintest::TextOf(Hwnd(output.control)))),
                  shown);
        // Select-all and copy must still work on an output that refuses edits.
        wintest::Key('A', {VK_CONTROL});
        wintest::Key('C', {VK_CONTROL});
        EXPECT_EQ(platform::win32::Narrow(platform::win32::FromCrLf(wintest::ClipboardText())),
                  shown);
    }
}

TEST_F(Win32FormTest, SelectionInAResultFieldSurvivesTheRefresh) {
    for (int numberSystem : {0, 1, 2}) {
        SCOPED_TRACE(numberSystem);
        ChooseNumberSystem(numberSystem);
        Tick();
        for (TLabeledEdit* field : {Form1->LabeledEdit1, Form1->LabeledEdit2}) {
            SetFocus(Hwnd(field));
            SendMessageW(Hwnd(field), EM_SETSEL, 0, 1);
            // Two refreshes with nothing changed must both leave the 0 to 1 selection, so the
            // field's text must not be rewritten when its value is the same.
            Tick();
            Tick();
            EXPECT_EQ(SelectionOf(Hwnd(field)), (Selection{0, 1}));
        }
    }
}

TEST_F(Win32FormTest, HiddenPageOutputsWaitForTheirPage) {
    Tick();
    ShowPage(1);
    // SegmentState is changed directly while page 1 is shown, so the refresh must not update the
    // hidden seven-segment fields until page 0 is shown again.
    SegmentState[0] = 1;
    Tick();
    EXPECT_EQ(Cathode(), "00000000");
    ShowPage(0);
    Tick();
    EXPECT_EQ(Cathode(), "00000001");
}

TEST_F(Win32FormTest, LcdPageShowsTheCodesOfTheEntry) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Привет");
    Tick();
    // Each code is written as "0xHH(c)" followed by two spaces. The codes come from the display's
    // own table, not Windows-1251: П gives 0xA8. EntryText holds the entry in Windows-1251.
    EXPECT_EQ(MemoText(), "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  ");
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8("Привет"));

    // Selecting 0 to -1 selects all the text, so Delete empties the entry and the next refresh
    // empties the memo.
    SendMessageW(Hwnd(Form1->LabeledEdit3), EM_SETSEL, 0, -1);
    wintest::Key(VK_DELETE);
    Tick();
    EXPECT_EQ(MemoText(), "");
}

TEST_F(Win32FormTest, SelectionInTheMemoSurvivesTheRefresh) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Да");
    Tick();
    HWND memo = Hwnd(Form1->Memo1);
    SetFocus(memo);
    SendMessageW(memo, EM_SETSEL, 2, 7);
    Tick();
    Tick();
    EXPECT_EQ(SelectionOf(memo), (Selection{2, 7}));
}

TEST_F(Win32FormTest, EntryIsLimitedToTheChosenLineLength) {
    ShowPage(1);
    // MaxLength is already 8 before any Tick, so the limit holds from the first showing of the
    // page.
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 8) << "limited before its page is first refreshed";
    TypeInto(Form1->LabeledEdit3, "0123456789");
    EXPECT_EQ(Entry(), "01234567");

    // Typing "4" completes to item 5, a line length of 40.
    TypeInto(Form1->ComboBox9, "4");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 5);
    Tick();
    std::string many;
    for (int i = 0; i < 45; ++i)
        many += "ж";
    TypeInto(Form1->LabeledEdit3, many);
    // ж takes two bytes in UTF-8, so 40 characters are the first 80 bytes of the 45 typed.
    EXPECT_EQ(Entry(), many.substr(0, 2 * 40));
    Tick();
    const std::string memo = MemoText();
    std::size_t codes = 0;
    // Each search starts one byte past the last match, so every code is counted once.
    for (std::size_t at = memo.find("0xB6(ж)  "); at != std::string::npos;
         at = memo.find("0xB6(ж)  ", at + 1))
        ++codes;
    EXPECT_EQ(codes, 40u);
}

TEST_F(Win32FormTest, ShorterLineLengthKeepsLongerTextAndConvertsAllOfIt) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    Tick();
    TypeInto(Form1->LabeledEdit3, "abcdefghijklmnopqrst");
    // "8" chooses item 0. The limit drops to 8, but the 20 characters already there stay and are
    // all converted.
    TypeInto(Form1->ComboBox9, "8");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 0);
    Tick();
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 8);
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrst");
    // A Latin letter's code is its ASCII code, 0x61 for a.
    const std::string allTwenty =
        "0x61(a)  0x62(b)  0x63(c)  0x64(d)  0x65(e)  0x66(f)  0x67(g)  0x68(h)  "
        "0x69(i)  0x6A(j)  0x6B(k)  0x6C(l)  0x6D(m)  0x6E(n)  0x6F(o)  0x70(p)  "
        "0x71(q)  0x72(r)  0x73(s)  0x74(t)  ";
    EXPECT_EQ(MemoText(), allTwenty);
    HWND entry = Hwnd(Form1->LabeledEdit3);
    SetFocus(entry);
    wintest::Key(VK_END);
    // With 20 characters over a limit of 8, typing is refused while Backspace still deletes.
    wintest::Type("u");
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrst") << "no typing beyond the limit";
    wintest::Key(VK_BACK);
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrs") << "deleting still works";
}

TEST_F(Win32FormTest, LineLengthTypedByHandKeepsThePreviousOne) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 5);
    Tick();
    // "33" completes to no item, so ItemIndex is -1. The refresh then keeps the previous line
    // length of 40 instead of using 33.
    TypeInto(Form1->ComboBox9, "33");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), -1);
    Tick();
    EXPECT_EQ(LineLength, 40);
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 40);
}

// The entry takes only the characters the display shows as themselves, as it
// refuses any: a key does nothing, a paste inserts the rest.
TEST_F(Win32FormTest, TypingACharacterTheDisplayShowsOtherwiseDoesNothing) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Д");
    // Each refused character is typed as its own key, and none of them may reach the entry.
    wintest::Type("{|}~°€‹›‘’\u00A0中😀");
    EXPECT_EQ(Entry(), "Д");
}

// The display has glyphs of its own for these, so the entry takes them as typed.
TEST_F(Win32FormTest, TypedQuotesAndNumeroSignGoToTheDisplaysGlyphsOfThem) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    TypeInto(Form1->LabeledEdit3, "«Да» №5 „x“ ”");
    EXPECT_EQ(Entry(), "«Да» №5 „x“ ”");
    Tick();
    // Both “ and ” map to the same glyph, 0xCB.
    EXPECT_EQ(Form1->Memo1->Text(), "0xC8(«)  0xE0(Д)  0x61(а)  0xC9(»)  0x20( )  0xCC(№)  "
                                    "0x35(5)  0x20( )  0xCA(„)  0x78(x)  0xCB(“)  0x20( )  "
                                    "0xCB(”)  ");
}

namespace {

struct PasteRow {
    const char* name;
    const char* clipboard;
    const char* entry;
    const char* memo;
};

class EntryPaste : public Win32FormTest, public ::testing::WithParamInterface<PasteRow> {};

} // namespace

TEST_P(EntryPaste, KeepsWhatTheDisplayShowsAsItself) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    // The paste goes through Ctrl+V at a line length of 40, so only refused characters, not the
    // limit, shorten the text.
    wintest::SetClipboardText(platform::win32::Widen(GetParam().clipboard));
    SetFocus(Hwnd(Form1->LabeledEdit3));
    wintest::Key('V', {VK_CONTROL});
    EXPECT_EQ(Entry(), GetParam().entry);
    Tick();
    EXPECT_EQ(Form1->Memo1->Text(), GetParam().memo);
}

// DegreeSign shows the rule: "25°C" loses only the °, giving "25C". In LineBreaksAndTabs, a CRLF
// is one space, not two. In MarkComposingIntoNothing, a plus U+0308 is dropped as a whole because
// the composed letter is not shown.
INSTANTIATE_TEST_SUITE_P(
    Entry, EntryPaste,
    ::testing::Values(
        PasteRow{"DegreeSignWouldShowYu", "25°C", "25C", "0x32(2)  0x35(5)  0x43(C)  "},
        PasteRow{"NoBreakSpaceWouldShowBeNumeroSignIsItsGlyph", "№\u00A05", "№5",
                 "0xCC(№)  0x35(5)  "},
        PasteRow{"OtherWindows1251Signs", "Ж€—‹›‘’‚™ж", "Жж", "0xA3(Ж)  0xB6(ж)  "},
        PasteRow{"QuotesTheDisplayHasGlyphsFor", "Ж«»„“”ж", "Ж«»„“”ж",
                 "0xA3(Ж)  0xC8(«)  0xC9(»)  0xCA(„)  0xCB(“)  0xCB(”)  0xB6(ж)  "},
        PasteRow{"BracesBarAndTildeWouldShowExtraGlyphs", "a{b|c}d~", "abcd",
                 "0x61(a)  0x62(b)  0x63(c)  0x64(d)  "},
        // Each line break (CRLF, LF, CR) and tab is one space between the words.
        PasteRow{"LineBreaksAndTabsAreSpaces", "Да\r\nнет\tok\rда\n", "Да нет ok да ",
                 "0xE0(Д)  0x61(а)  0x20( )  0xBD(н)  0x65(е)  0xBF(т)  0x20( )  0x6F(o)  "
                 "0x6B(k)  0x20( )  0xE3(д)  0x61(а)  0x20( )  "},
        // Й and ё as some systems write them: the letter, then its mark.
        PasteRow{"DecomposedLettersAreComposed", "и\u0306од Е\u0308ж", "йод Ёж",
                 "0xB9(й)  0x6F(о)  0xE3(д)  0x20( )  0xA2(Ё)  0xB6(ж)  "},
        PasteRow{"MarkComposingIntoNothingGoesWithItsLetter", "xa\u0308y", "xy",
                 "0x78(x)  0x79(y)  "},
        PasteRow{"ControlCodesAndDelete", "x\x01\x1F\x7Fy", "xy", "0x78(x)  0x79(y)  "},
        PasteRow{"OutsideWindows1251", "д中😀е", "де", "0xE3(д)  0x65(е)  "},
        PasteRow{"YoInBothCasesIsALetter", "Ёё", "Ёё", "0xA2(Ё)  0xB5(ё)  "}),
    [](const auto& info) { return std::string(info.param.name); });

// Shift+Insert pastes as Ctrl+V does, and what the entry keeps of a paste is
// one step to undo: Ctrl+Z gives back the text from before it.
namespace {

struct ShiftInsertRow {
    const char* name;
    std::string clipboard; // pasted before "Да", at a line length of 40
    std::string entry;
};

class EntryShiftInsert : public Win32FormTest,
                         public ::testing::WithParamInterface<ShiftInsertRow> {};

// Repeats text count times, for clipboard contents longer than a line.
std::string Times(int count, const std::string& text) {
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

} // namespace

TEST_P(EntryShiftInsert, KeepsWhatTheDisplayShowsAsOneStepToUndo) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    Tick();
    TypeInto(Form1->LabeledEdit3, "Да");
    HWND entry = Hwnd(Form1->LabeledEdit3);
    // Emptying the undo buffer leaves the paste as the only step, so Ctrl+Z must return exactly
    // "Да". Home puts the paste before it.
    SendMessageW(entry, EM_EMPTYUNDOBUFFER, 0, 0); // nothing to undo but the paste
    wintest::Key(VK_HOME);
    wintest::SetClipboardText(platform::win32::Widen(GetParam().clipboard));
    wintest::Key(VK_INSERT, {VK_SHIFT});
    EXPECT_EQ(Entry(), GetParam().entry);
    Tick();
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8(GetParam().entry));
    wintest::Key('Z', {VK_CONTROL});
    EXPECT_EQ(Entry(), "Да");
    Tick();
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8("Да"));
}

// In MoreThanTheLineHolds, 2 of the 40 places are taken by "Да", so only 38 of the 45 Щ are kept.
INSTANTIATE_TEST_SUITE_P(
    Entry, EntryShiftInsert,
    ::testing::Values(ShiftInsertRow{"RefusedDegreeSign", "25°C", "25CДа"},
                      ShiftInsertRow{"MoreThanTheLineHolds", Times(45, "Щ"), Times(38, "Щ") + "Да"},
                      ShiftInsertRow{"NothingButARefusedCharacter", "°", "Да"},
                      ShiftInsertRow{"TwoLines", "Привет\r\nмир ", "Привет мир Да"},
                      ShiftInsertRow{"DecomposedLetter", "и\u0306", "йДа"}),
    [](const auto& info) { return std::string(info.param.name); });

// When the entry refuses a character, a balloon tip at the entry names the
// first one and why, without taking the focus; when it refuses none, none.
namespace {

struct NoticeRow {
    const char* name;
    bool typed; // else pasted with Ctrl+V
    const char* putIn;
    const char* notice; // nullptr: none
};

class EntryNotice : public Win32FormTest, public ::testing::WithParamInterface<NoticeRow> {};

} // namespace

TEST_P(EntryNotice, NamesTheFirstRefusedCharacterAtTheEntry) {
    const NoticeRow& row = GetParam();
    ShowPage(1);
    HWND entry = Hwnd(Form1->LabeledEdit3);
    // The click gives the entry focus. The test later checks that the balloon did not take it.
    wintest::Click(entry, {5, 5});
    if (row.typed) {
        wintest::Type(row.putIn);
    } else {
        wintest::SetClipboardText(platform::win32::Widen(row.putIn));
        wintest::Key('V', {VK_CONTROL});
    }
    // The 100 ms wait gives the balloon tip time to appear before the visible tips are listed.
    wintest::Wait(100);
    const std::vector<wintest::ShownToolTip> tips = wintest::VisibleBalloonTips();
    if (!row.notice) {
        EXPECT_TRUE(tips.empty());
        return;
    }
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(platform::win32::Narrow(tips[0].text), row.notice);
    EXPECT_TRUE(wintest::PointsAt(tips[0], entry));
    EXPECT_EQ(GetFocus(), entry);
}

// A paste names its first refused character, as in FirstOfSeveral. Typed keys are refused one by
// one, and only one tip is ever shown, so LastTypedOfSeveral names the last one. In
// OnlyCutByTheLimit, ten digits at a limit of 8 are cut without any refusal, so no tip appears.
INSTANTIATE_TEST_SUITE_P(
    Entry, EntryNotice,
    ::testing::Values(
        NoticeRow{"PastedDegreeSign", false, "25°C", "° не отображается этим индикатором"},
        NoticeRow{"FirstOfSeveral", false, "a{b}~", "{ не отображается этим индикатором"},
        NoticeRow{"TypedDegreeSign", true, "°", "° не отображается этим индикатором"},
        NoticeRow{"LastTypedOfSeveral", true, "Д{а~", "~ не отображается этим индикатором"},
        // What would show as nothing is named by its number.
        NoticeRow{"ControlCode", false, "x\x01y", "U+0001 не отображается этим индикатором"},
        NoticeRow{"NoBreakSpace", false, "x\u00A0y", "U+00A0 не отображается этим индикатором"},
        NoticeRow{"LetterWithAMarkAsPutIn", false, "xa\u0308y",
                  "a\u0308 не отображается этим индикатором"},
        NoticeRow{"NothingRefused", false, "Привет\r\nмир", nullptr},
        NoticeRow{"NothingTypedRefused", true, "Да", nullptr},
        NoticeRow{"OnlyCutByTheLimit", false, "0123456789", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The help's example: with its whole text selected, typing "1" chooses "12"
// at once with "2" selected, and typing "6" next chooses "16".
TEST_F(Win32FormTest, LineLengthCompletesAsItIsTyped) {
    ShowPage(1);
    // "1" completes to item 1, "12", with the completed "2" selected. Typing "6" replaces that
    // selection and gives "16", item 2.
    TypeInto(Form1->ComboBox9, "1");
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 1);
    EXPECT_EQ(Shown(Form1->ComboBox9), "12");
    DWORD start = 0, end = 0;
    SendMessageW(Field(Form1->ComboBox9), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    wintest::Type("6");
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 2);
    Tick();
    EXPECT_EQ(LineLength, 16);
}

TEST_F(Win32FormTest, CopyingTheMemoGivesItsCharactersExactly) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Д д");
    Tick();
    HWND memo = Hwnd(Form1->Memo1);
    // The clipboard must get the memo's text exactly, and the refresh afterwards must not change
    // the memo.
    wintest::Click(memo, {5, 5});
    wintest::Key('A', {VK_CONTROL});
    wintest::Key('C', {VK_CONTROL});
    EXPECT_EQ(wintest::ClipboardText(), L"0xE0(Д)  0x20( )  0xE3(д)  ");
    Tick();
    EXPECT_EQ(Form1->Memo1->Text(), "0xE0(Д)  0x20( )  0xE3(д)  ");
}

// Copying works from every output, through the field's own ctrl+c.
TEST_F(Win32FormTest, EveryOutputCanBeCopied) {
    // Hex is chosen so the copied text includes the prefix, and each copy must match the field
    // character for character.
    ChooseNumberSystem(2);
    Tick();
    for (const TControl* field :
         std::vector<const TControl*>{Form1->LabeledEdit1, Form1->LabeledEdit2}) {
        wintest::Click(Hwnd(field), {5, 5});
        wintest::Key('A', {VK_CONTROL});
        wintest::Key('C', {VK_CONTROL});
        EXPECT_EQ(platform::win32::Narrow(wintest::ClipboardText()), Shown(field));
    }
    ShowPage(1);
    ClickAt(Form1->Image2, {105, 120});
    wintest::Click(Hwnd(Form1->Edit1), {5, 5});
    wintest::Key('A', {VK_CONTROL});
    wintest::Key('C', {VK_CONTROL});
    // The glyph-code field's text starts with a space, and the copy keeps that space.
    EXPECT_EQ(wintest::ClipboardText(), L" 0xFF");
}
