// The 100 ms refresh: result fields of the seven-segment page, the LCD page's
// limit and memo, and what it leaves alone.

#include "QtFormFixture.h"
#include "platform/qt/NativeWidget.h"

#include <QClipboard>

using platform::qt::WidgetOf;

namespace {

// These helpers read the Qt widgets directly, so they see what is on screen rather than what the
// control reports.
QString Cathode() {
    return QtFormTest::LineEdit(Form1->LabeledEdit1)->text();
}
QString Anode() {
    return QtFormTest::LineEdit(Form1->LabeledEdit2)->text();
}
QString MemoText() {
    return QtFormTest::Editor(Form1->Memo1)->toPlainText();
}
QString Entry() {
    return QtFormTest::LineEdit(Form1->LabeledEdit3)->text();
}

// Segment centres by slot.
const QPoint SegmentCentre[] = {{53, 20}, {53, 100}, {53, 180}, {12, 60},
                                {94, 60}, {12, 140}, {94, 140}, {116, 180}};

// Clicks the centre of each listed slot once, in the order given, and each slot must index
// SegmentCentre, 0..7.
void Light(std::initializer_list<int> litSlots) {
    for (int slot : litSlots)
        QtFormTest::ClickAt(Form1->Image1, SegmentCentre[slot]);
}

} // namespace

// No Tick here: the running timer alone must fill both fields within 2 s. With nothing lit, the
// anode shows the bitwise complement of the cathode.
TEST_F(QtFormTest, TimerFillsTheResultFieldsByItself) {
    EXPECT_TRUE(
        QTest::qWaitFor([] { return Cathode() == "00000000" && Anode() == "11111111"; }, 2000));
}

// Six lit slots set bits 0..5, so the cathode is 00111111 and the anode is its complement
// 11000000. The same two values then read 63 and 192 in item 1 and 0x3F and 0xC0 in item 2.
TEST_F(QtFormTest, DigitZeroInEveryNumberSystem) {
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

// Each row lights some slots, refreshes, types keys into selector combo boxes picked by member
// pointer, lights more slots, then refreshes again and checks the cathode.
struct SelectorRow {
    const char* name;
    // clang-format off
    std::vector<std::pair<platform::TComboBox* TForm1::*, QString>> typed; // selector, keys typed into it
    // clang-format on
    std::vector<int> litBefore; // lit, then one refresh, before typing
    std::vector<int> litAfter;  // lit after typing
    QString cathode;            // after the next refresh
};

class SelectorRefresh : public QtFormTest, public ::testing::WithParamInterface<SelectorRow> {};

TEST_P(SelectorRefresh, AppliesSelectorsSlotBySlot) {
    const SelectorRow& row = GetParam();
    for (int slot : row.litBefore)
        ClickAt(Form1->Image1, SegmentCentre[slot]);
    // This refresh gives the bits their values before any selector changes, which the cases about
    // a bit keeping its value depend on.
    Tick();
    for (const auto& [selector, keys] : row.typed)
        TypeInto(Form1->*selector, keys);
    for (int slot : row.litAfter)
        ClickAt(Form1->Image1, SegmentCentre[slot]);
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

TEST_F(QtFormTest, NoNumberSystemChosenLeavesTheFieldsAlone) {
    Tick();
    // With no number system chosen, the refresh writes neither field. "mine" stays, and the anode
    // keeps the value from the first Tick even though slot 0 is now lit.
    Form1->RadioGroup1->SetItemIndex(-1);
    Form1->LabeledEdit1->SetText("mine");
    platform::FlushControls();
    Light({0});
    Tick();
    EXPECT_EQ(Cathode(), "mine");
    EXPECT_EQ(Anode(), "11111111");
}

// The outputs are for copying: typing, pasting, deleting or dropping there
// changes nothing, even before the next tick, on either page.
TEST_F(QtFormTest, OutputsTakeNoInputAndStillCopy) {
    struct Output {
        const char* name;
        int page;
        platform::TControl* control;
    };
    for (const Output& output :
         {Output{"cathode", 0, Form1->LabeledEdit1}, Output{"anode", 0, Form1->LabeledEdit2},
          Output{"memo", 1, Form1->Memo1}, Output{"glyph code", 1, Form1->Edit1}}) {
        SCOPED_TRACE(output.name);
        ShowPage(output.page);
        // The LCD page's outputs are empty until there is an entry and a picked glyph. The ASSERT
        // below needs some text, or the checks would compare nothing.
        if (output.page == 1) {
            TypeInto(Form1->LabeledEdit3, "Да");
            ClickAt(Form1->Image2, {10, 10});
        }
        Tick();
        const QString shown = Q(output.control->Text());
        ASSERT_FALSE(shown.isEmpty());
        QWidget* widget = platform::qt::WidgetOf(output.control);
        widget->setFocus(Qt::MouseFocusReason);
        // Typing, pasting, and select-all plus Delete are all tried before any Tick, so a refresh
        // cannot hide a change they made.
        QGuiApplication::clipboard()->setText("pasted");
        TypeKeys(widget, "zz");
        QTest::keySequence(widget, QKeySequence::Paste);
        QTest::keySequence(widget, QKeySequence::SelectAll);
        QTest::keyClick(widget, Qt::Key_Delete);
        EXPECT_EQ(Q(output.control->Text()), shown);
        // The field is read-only but must still copy: select all and copy puts exactly the shown
        // text on the clipboard.
        QTest::keySequence(widget, QKeySequence::SelectAll);
        QTest::keySequence(widget, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
    }
}

TEST_F(QtFormTest, SelectionInAResultFieldSurvivesTheRefresh) {
    for (int numberSystem : {0, 1, 2}) {
        SCOPED_TRACE(numberSystem);
        ChooseNumberSystem(numberSystem);
        Tick();
        for (platform::TLabeledEdit* field : {Form1->LabeledEdit1, Form1->LabeledEdit2}) {
            QLineEdit* line = LineEdit(field);
            line->setFocus();
            line->setSelection(0, 1);
            // Two ticks, so the second refresh also runs with unchanged text. Selecting (0, 1)
            // must still cover the first character afterwards.
            Tick();
            Tick();
            EXPECT_EQ(line->selectionStart(), 0);
            EXPECT_EQ(line->selectedText(), line->text().left(1));
        }
    }
}

TEST_F(QtFormTest, HiddenPageOutputsWaitForTheirPage) {
    Tick();
    ShowPage(1);
    // SegmentState is set directly while page 1 is shown. The tick then leaves the hidden cathode
    // at 00000000, and only the tick after returning to page 0 shows 00000001.
    SegmentState[0] = 1;
    Tick();
    EXPECT_EQ(Cathode(), "00000000");
    ShowPage(0);
    Tick();
    EXPECT_EQ(Cathode(), "00000001");
}

TEST_F(QtFormTest, LcdPageShowsTheCodesOfTheEntry) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Привет");
    Tick();
    // Each character becomes its display code, the character in brackets, and two spaces.
    // EntryText holds the entry's Windows-1251 bytes.
    EXPECT_EQ(MemoText(), "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  ");
    EXPECT_EQ(EntryText, *core::cp1251::FromUtf8("Привет"));

    // Emptying the entry must empty the memo at the next refresh.
    LineEdit(Form1->LabeledEdit3)->selectAll();
    QTest::keyClick(WidgetOf(Form1->LabeledEdit3), Qt::Key_Delete);
    Tick();
    EXPECT_EQ(MemoText(), "");
}

TEST_F(QtFormTest, SelectionInTheMemoSurvivesTheRefresh) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Да");
    Tick();
    QPlainTextEdit* memo = Editor(Form1->Memo1);
    QTextCursor cursor = memo->textCursor();
    // The memo starts "0xE0(Д)  ", so positions 2 to 7 select "E0(Д)". This selection must outlast
    // two refreshes.
    cursor.setPosition(2);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    Tick();
    Tick();
    EXPECT_EQ(memo->textCursor().selectedText(), "E0(Д)");
}

TEST_F(QtFormTest, EntryIsLimitedToTheChosenLineLength) {
    ShowPage(1);
    // The default line length is 8, and it applies before any Tick, so 10 typed digits keep only
    // "01234567".
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 8) << "limited before its page is first refreshed";
    TypeInto(Form1->LabeledEdit3, "0123456789");
    EXPECT_EQ(Entry(), "01234567");

    TypeInto(Form1->ComboBox9, "4");
    // Typing "4" into the length selector completes item 5, which sets 40 characters from the next
    // Tick on. Then 45 typed ж are cut to 40.
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 5);
    Tick();
    TypeInto(Form1->LabeledEdit3, QString(45, QChar(u'ж')));
    EXPECT_EQ(Entry(), QString(40, QChar(u'ж')));
    Tick();
    EXPECT_EQ(MemoText().count("0xB6(ж)  "), 40);
}

TEST_F(QtFormTest, ShorterLineLengthKeepsLongerTextAndConvertsAllOfIt) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    Tick();
    TypeInto(Form1->LabeledEdit3, "abcdefghijklmnopqrst");
    TypeInto(Form1->ComboBox9, "8");
    // "8" selects item 0. After the Tick, MaxLength drops to 8, but the 20 letters already typed
    // stay, and all 20 appear in the memo.
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), 0);
    Tick();
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 8);
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrst");
    QString allTwenty; // a Latin letter's code is its ASCII code, 0x61 for a
    for (char letter = 'a'; letter <= 't'; ++letter)
        allTwenty += "0x" + QString::number(letter, 16).toUpper() + "(" + QChar(letter) + ")  ";
    EXPECT_EQ(MemoText(), allTwenty);
    QLineEdit* line = LineEdit(Form1->LabeledEdit3);
    // The cursor moves to the end without selecting, so the "u" would be appended. It is refused
    // because the text is already past the limit.
    line->end(false);
    QTest::keyClicks(line, "u");
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrst") << "no typing beyond the limit";
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(Entry(), "abcdefghijklmnopqrs") << "deleting still works";
}

TEST_F(QtFormTest, LineLengthTypedByHandKeepsThePreviousOne) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4");
    Tick();
    TypeInto(Form1->ComboBox9, "33");
    // "33" completes no item, so ItemIndex is -1. The refresh then keeps LineLength and MaxLength
    // at the earlier 40.
    ASSERT_EQ(Form1->ComboBox9->ItemIndex(), -1);
    Tick();
    EXPECT_EQ(LineLength, 40);
    EXPECT_EQ(Form1->LabeledEdit3->MaxLength(), 40);
}

// The entry takes only the characters the display shows as themselves, as it
// refuses any: a key does nothing, a paste inserts the rest.
TEST_F(QtFormTest, TypingACharacterTheDisplayShowsOtherwiseDoesNothing) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Д");
    // Each of these characters is sent as its own key event. None is taken, so only the "Д" typed
    // before remains.
    TypeKeys(WidgetOf(Form1->LabeledEdit3), QString::fromUtf8("{|}~°€‹›‘’\u00A0中😀"));
    EXPECT_EQ(Entry(), "Д");
}

// The display has glyphs of its own for these, so the entry takes them as typed.
TEST_F(QtFormTest, TypedQuotesAndNumeroSignGoToTheDisplaysGlyphsOfThem) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    TypeInto(Form1->LabeledEdit3, "«Да» №5 „x“ ”");
    EXPECT_EQ(Entry(), "«Да» №5 „x“ ”");
    Tick();
    // « » „ and № get their own codes, and both “ and ” map to 0xCB.
    EXPECT_EQ(Form1->Memo1->Text(), "0xC8(«)  0xE0(Д)  0x61(а)  0xC9(»)  0x20( )  0xCC(№)  "
                                    "0x35(5)  0x20( )  0xCA(„)  0x78(x)  0xCB(“)  0x20( )  "
                                    "0xCB(”)  ");
}

namespace {

// Each row gives the clipboard text, the entry expected after the paste, and the memo expected
// after the next refresh.
struct PasteRow {
    const char* name;
    const char* clipboard;
    const char* entry;
    const char* memo;
};

class EntryPaste : public QtFormTest, public ::testing::WithParamInterface<PasteRow> {};

} // namespace

TEST_P(EntryPaste, KeepsWhatTheDisplayShowsAsItself) {
    ShowPage(1);
    TypeInto(Form1->ComboBox9, "4"); // 40 characters
    Tick();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam().clipboard));
    WidgetOf(Form1->LabeledEdit3)->setFocus();
    // The paste goes through the entry's own key sequence, so the filtering under test runs on the
    // inserted text. The entry is empty beforehand, so the whole result is the paste.
    QTest::keySequence(WidgetOf(Form1->LabeledEdit3), QKeySequence::Paste);
    EXPECT_EQ(Entry(), QString::fromUtf8(GetParam().entry));
    Tick();
    EXPECT_EQ(Form1->Memo1->Text(), GetParam().memo);
}

// Refused characters are dropped and the rest kept in order; for example, "25°C" pastes as "25C".
// Line breaks and tabs become spaces, and a letter followed by a combining mark is composed first.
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

TEST_F(QtFormTest, CopyingTheMemoGivesItsCharactersExactly) {
    ShowPage(1);
    TypeInto(Form1->LabeledEdit3, "Д д");
    Tick();
    QPlainTextEdit* memo = Editor(Form1->Memo1);
    memo->setFocus();
    memo->selectAll();
    QTest::keySequence(memo, QKeySequence::Copy);
    // The clipboard gets the memo's characters exactly, Cyrillic included. The Tick afterwards
    // must leave the memo unchanged.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "0xE0(Д)  0x20( )  0xE3(д)  ");
    Tick();
    EXPECT_EQ(Q(Form1->Memo1->Text()), "0xE0(Д)  0x20( )  0xE3(д)  ");
}
