// The 100 ms refresh: result fields of the seven-segment page, the LCD page's
// limit and memo, and what it leaves alone.

#include "FormFixture.h"

using namespace platform;
using driver::Ctrl;
using driver::Key;
using driver::Shift;

namespace {

std::string Cathode() {
    return driver::ShownText(Form1->LabeledEdit1);
}
std::string Anode() {
    return driver::ShownText(Form1->LabeledEdit2);
}
std::string Entry() {
    return driver::ShownText(Form1->LabeledEdit3);
}
std::string MemoText() {
    return driver::ShownText(Form1->Memo1);
}

std::string Times(int count, const std::string& text) {
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

// Segment centres by slot.
const TPoint SegmentCentre[] = {{53, 20}, {53, 100}, {53, 180}, {12, 60},
                                {94, 60}, {12, 140}, {94, 140}, {116, 180}};

void Light(std::initializer_list<int> litSlots) {
    for (int slot : litSlots)
        driver::Click(Form1->Image1, SegmentCentre[slot]);
}

void CopyAll() {
    driver::PressKey(Key::A, Ctrl);
    driver::PressKey(Key::C, Ctrl);
}

} // namespace

TEST_F(FormTest, TimerFillsTheResultFieldsByItself) {
    Form1->Timer1->SetEnabled(true);
    EXPECT_TRUE(
        driver::WaitFor([] { return Cathode() == "00000000" && Anode() == "11111111"; }, 2000));
}

TEST_F(FormTest, DigitZeroInEveryNumberSystem) {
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

namespace {

struct SelectorRow {
    const char* name;
    // clang-format off
    std::vector<std::pair<TComboBox* TForm1::*, std::string>> typed; // selector, keys typed into it
    // clang-format on
    std::vector<int> litBefore; // lit, then one refresh, before typing
    std::vector<int> litAfter;  // lit after typing
    std::string cathode;        // after the next refresh
    // Failures name the row.
    friend void PrintTo(const SelectorRow& row, std::ostream* out) { *out << row.name; }
};

class SelectorRefresh : public FormTest, public ::testing::WithParamInterface<SelectorRow> {};

} // namespace

TEST_P(SelectorRefresh, AppliesSelectorsSlotBySlot) {
    const SelectorRow& row = GetParam();
    for (int slot : row.litBefore)
        driver::Click(Form1->Image1, SegmentCentre[slot]);
    Tick();
    for (const auto& [selector, keys] : row.typed)
        TypeInto(Form1->*selector, keys);
    for (int slot : row.litAfter)
        driver::Click(Form1->Image1, SegmentCentre[slot]);
    Tick();
    EXPECT_EQ(Cathode(), row.cathode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Selectors, SelectorRefresh,
    ::testing::Values(
        SelectorRow{"MovedSelectors", {{&TForm1::ComboBox1, "7"}, {&TForm1::ComboBox8, "0"}}, {}, {0}, "10000000"},
        // a and g both on bit 0: g, the higher slot, decides.
        SelectorRow{"SharedBitFollowsHigherSlotDark", {{&TForm1::ComboBox2, "0"}}, {}, {0}, "00000000"},
        SelectorRow{"SharedBitFollowsHigherSlotLit", {{&TForm1::ComboBox2, "0"}}, {}, {1}, "00000001"},
        // a moves to bit 7, which dp (dark) decides; bit 0, named by nobody now, keeps its 1.
        SelectorRow{"UnnamedBitKeepsItsValue", {{&TForm1::ComboBox1, "7"}}, {0}, {}, "00000001"},
        // "9" completes no item: a takes no part, and bit 0 keeps what it had.
        SelectorRow{"SelectorWithNoItemIsLeftOut", {{&TForm1::ComboBox1, "9"}}, {}, {0}, "00000000"},
        SelectorRow{"SelectorWithNoItemKeepsTheBitLit", {{&TForm1::ComboBox1, "9"}}, {0}, {0}, "00000001"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FormTest, NoNumberSystemChosenLeavesTheFieldsAlone) {
    Tick();
    Form1->RadioGroup1->SetItemIndex(-1);
    Form1->LabeledEdit1->SetText("mine");
    FlushControls();
    Light({0});
    Tick();
    EXPECT_EQ(Cathode(), "mine");
    EXPECT_EQ(Anode(), "11111111");
}

// The outputs are for copying: typing, pasting, cutting or deleting there
// changes nothing, even before the next tick, on either page.
TEST_F(FormTest, OutputsTakeNoInputAndStillCopy) {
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
        if (output.page == 1) {
            TypeInto(Form1->LabeledEdit3, "Да");
            driver::Click(Form1->Image2, {10, 10});
        }
        Tick();
        const std::string shown = output.control->Text();
        ASSERT_FALSE(shown.empty());
        driver::Click(output.control, {5, 5});
        driver::SetClipboard("pasted");
        driver::Type("zz");
        driver::PressKey(Key::V, Ctrl);
        driver::PressKey(Key::Insert, Shift);
        driver::PressKey(Key::Backspace, Ctrl);
        driver::PressKey(Key::A, Ctrl);
        driver::PressKey(Key::Delete);
        driver::PressKey(Key::X, Ctrl);
        EXPECT_EQ(output.control->Text(), shown);
        EXPECT_EQ(driver::ShownText(output.control), shown);
        CopyAll();
        EXPECT_EQ(driver::Clipboard(), shown);
    }
}

// Copying works from every output, through the field's own Ctrl+C.
TEST_F(FormTest, EveryOutputCanBeCopied) {
    ChooseNumberSystem(2);
    Tick();
    for (const TControl* field : {Form1->LabeledEdit1, Form1->LabeledEdit2}) {
        driver::Click(field, {5, 5});
        CopyAll();
        EXPECT_EQ(driver::Clipboard(), driver::ShownText(field));
    }
    ShowPage(1);
    driver::Click(Form1->Image2, {105, 120});
    driver::Click(Form1->Edit1, {5, 5});
    CopyAll();
    EXPECT_EQ(driver::Clipboard(), " 0xFF");
}

TEST_F(FormTest, SelectionInAResultFieldSurvivesTheRefresh) {
    for (int numberSystem : {0, 1, 2}) {
        SCOPED_TRACE(numberSystem);
        ChooseNumberSystem(numberSystem);
        Tick();
        for (const TLabeledEdit* field : {Form1->LabeledEdit1, Form1->LabeledEdit2}) {
            driver::FocusAsTab(field);
            driver::Select(field, 0, 1);
            Tick();
            Tick();
            EXPECT_EQ(driver::Selection(field), (driver::TSelection{0, 1}));
            EXPECT_EQ(driver::SelectedText(field), driver::ShownText(field).substr(0, 1));
        }
    }
}

TEST_F(FormTest, HiddenPageOutputsWaitForTheirPage) {
    Tick();
    ShowPage(1);
    SegmentState[0] = 1;
    Tick();
    EXPECT_EQ(Cathode(), "00000000");
    ShowPage(0);
    Tick();
    EXPECT_EQ(Cathode(), "00000001");
}

TEST_F(FormTest, LcdPageShowsTheCodesOfTheEntry) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Привет");
    Tick();
    EXPECT_EQ(MemoText(), "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  ");
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8("Привет"));

    driver::FocusAsTab(Form1->LabeledEdit3);
    driver::PressKey(Key::Delete);
    Tick();
    EXPECT_EQ(MemoText(), "");
}

TEST_F(FormTest, SelectionInTheMemoSurvivesTheRefresh) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Да");
    Tick();
    driver::FocusAsTab(Form1->Memo1);
    driver::Select(Form1->Memo1, 2, 7);
    Tick();
    Tick();
    EXPECT_EQ(driver::Selection(Form1->Memo1), (driver::TSelection{2, 7}));
    EXPECT_EQ(driver::SelectedText(Form1->Memo1), "E0(Д)");
}

TEST_F(FormTest, EntryIsLimitedToTheChosenLineLength) {
    ShowPage(1);
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 8) << "limited before its page is first refreshed";
    TypeInto(Form1->LabeledEdit3, "0123456789");
    EXPECT_EQ(Entry(), "01234567");

    TypeInto(Form1->ComboBox9, "4");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 5);
    Tick();
    TypeInto(Form1->LabeledEdit3, Times(45, "ж"));
    EXPECT_EQ(Entry(), Times(40, "ж"));
    Tick();
    EXPECT_EQ(MemoText(), Times(40, "0xB6(ж)  "));
}

TEST_F(FormTest, ShorterLineLengthKeepsLongerTextAndConvertsAllOfIt) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    Tick();
    TypeInto(Form1->LabeledEdit3, "abcdefghijklmnopqrst");
    TypeInto(Form1->ComboBox9, "8");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 0);
    Tick();
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 8);
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrst");
    // A Latin letter's code is its ASCII code, 0x61 for a.
    EXPECT_EQ(MemoText(), "0x61(a)  0x62(b)  0x63(c)  0x64(d)  0x65(e)  0x66(f)  0x67(g)  0x68(h)  "
                          "0x69(i)  0x6A(j)  0x6B(k)  0x6C(l)  0x6D(m)  0x6E(n)  0x6F(o)  0x70(p)  "
                          "0x71(q)  0x72(r)  0x73(s)  0x74(t)  ");
    driver::FocusAsTab(Form1->LabeledEdit3);
    driver::PressKey(Key::End);
    driver::Type("u");
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrst") << "no typing beyond the limit";
    driver::PressKey(Key::Backspace);
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrs") << "deleting still works";
}

TEST_F(FormTest, LineLengthTypedByHandKeepsThePreviousOne) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 5);
    Tick();
    TypeInto(Form1->ComboBox9, "33");
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), -1);
    Tick();
    EXPECT_EQ(LineLength, 40);
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 40);
}

// The help's example: with its whole text selected, typing "1" chooses "12"
// at once with "2" selected, and typing "6" next chooses "16".
TEST_F(FormTest, LineLengthCompletesAsItIsTyped) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "1");
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 1);
    EXPECT_EQ(driver::ShownText(Form1->ComboBox9), "12");
    EXPECT_EQ(driver::Selection(Form1->ComboBox9), (driver::TSelection{1, 2}));
    driver::Type("6");
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 2);
    Tick();
    EXPECT_EQ(LineLength, 16);
}

// The entry takes only the characters the display shows as themselves, as it
// refuses any: a key does nothing, a paste inserts the rest.
TEST_F(FormTest, TypingACharacterTheDisplayShowsOtherwiseDoesNothing) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Д");
    driver::Type("{|}~°€‹›‘’\u00A0中😀");
    EXPECT_EQ(Entry(), "Д");
}

// The display has glyphs of its own for these, so the entry takes them as typed.
TEST_F(FormTest, TypedQuotesAndNumeroSignGoToTheDisplaysGlyphsOfThem) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    TypeInto(Form1->LabeledEdit3, "«Да» №5 „x“ ”");
    EXPECT_EQ(Entry(), "«Да» №5 „x“ ”");
    Tick();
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
    // Failures name the row.
    friend void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.name; }
};

class EntryPaste : public FormTest, public ::testing::WithParamInterface<PasteRow> {};

} // namespace

TEST_P(EntryPaste, KeepsWhatTheDisplayShowsAsItself) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    driver::SetClipboard(GetParam().clipboard);
    driver::FocusAsTab(Form1->LabeledEdit3);
    driver::PressKey(Key::V, Ctrl);
    EXPECT_EQ(Entry(), GetParam().entry);
    Tick();
    EXPECT_EQ(Form1->Memo1->Text(), GetParam().memo);
}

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
    // Failures name the row.
    friend void PrintTo(const ShiftInsertRow& row, std::ostream* out) { *out << row.name; }
};

class EntryShiftInsert : public FormTest, public ::testing::WithParamInterface<ShiftInsertRow> {};

} // namespace

TEST_P(EntryShiftInsert, KeepsWhatTheDisplayShowsAsOneStepToUndo) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    Tick();
    // Set by the program, the text leaves nothing to undo but the paste.
    Form1->LabeledEdit3->SetText("Да");
    FlushControls();
    driver::FocusAsTab(Form1->LabeledEdit3);
    driver::PressKey(Key::Home);
    driver::SetClipboard(GetParam().clipboard);
    driver::PressKey(Key::Insert, Shift);
    EXPECT_EQ(Entry(), GetParam().entry);
    Tick();
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8(GetParam().entry));
    driver::PressKey(Key::Z, Ctrl);
    EXPECT_EQ(Entry(), "Да");
    Tick();
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8("Да"));
}

INSTANTIATE_TEST_SUITE_P(
    Entry, EntryShiftInsert,
    ::testing::Values(ShiftInsertRow{"RefusedDegreeSign", "25°C", "25CДа"},
                      ShiftInsertRow{"MoreThanTheLineHolds", Times(45, "Щ"), Times(38, "Щ") + "Да"},
                      ShiftInsertRow{"NothingButARefusedCharacter", "°", "Да"},
                      ShiftInsertRow{"TwoLines", "Привет\r\nмир ", "Привет мир Да"},
                      ShiftInsertRow{"DecomposedLetter", "и\u0306", "йДа"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, CopyingTheMemoGivesItsCharactersExactly) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Д д");
    Tick();
    driver::Click(Form1->Memo1, {5, 5});
    CopyAll();
    EXPECT_EQ(driver::Clipboard(), "0xE0(Д)  0x20( )  0xE3(д)  ");
    Tick();
    EXPECT_EQ(Form1->Memo1->Text(), "0xE0(Д)  0x20( )  0xE3(д)  ");
}
