// The display window, with real input: opened by its buttons and its key,
// the line addresses of each geometry, the picture dot for dot, the slots and
// their limit, pointing at a cell by the mouse and by the keyboard, and the
// one text it shares with the LCD page and the glyph page.

#include "DisplayPicture.h"
#include "FormFixture.h"

#include "ui/Unit2.h"

#include <array>
#include <string>
#include <vector>

using namespace platform;
using driver::Key;
using namespace displaypicture;

namespace {

constexpr int LcdPage = 1, GlyphPage = 3;

void ExpectShows(const TControl* image, const TBitmap& expected) {
    const TBitmap shown = driver::Picture(image);
    ASSERT_EQ(shown.Width, expected.Width);
    ASSERT_EQ(shown.Height, expected.Height);
    int wrong = 0;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            if (shown.Pixel(x, y) != expected.Pixel(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << shown.Pixel(x, y) << ", not " << expected.Pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

int GeometryItem(const char* text) {
    const std::vector<std::string> items = driver::ShownItems(Form2->ComboBox2);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    ADD_FAILURE() << "no geometry " << text;
    return 0;
}

class DisplayWindow : public FormTest {
public:
    void SetUp() override {
        ResetUnit2State();
        FormTest::SetUp();
    }

    static bool Opened() { return Form2 && driver::IsShown(Form2) && driver::IsActive(*Form2); }

    static void Open() {
        ShowPage(LcdPage);
        driver::Click(Form1->Button3, {10, 10});
        ASSERT_TRUE(driver::WaitFor(Opened));
        Tick();
    }

    // Typed, as the chooser completes it: the list drops only so far.
    static void ChooseGeometry(const char* text) {
        TypeInto(Form2->ComboBox2, text);
        ASSERT_EQ(Form2->ComboBox2->ItemIndex(), GeometryItem(text));
        Tick();
    }

    static void TypeLine(int line, const std::string& utf8) {
        TypeInto(Form2->LineEdits()[static_cast<std::size_t>(line)], utf8);
        if (utf8.empty())
            driver::PressKey(Key::Backspace);
        Tick();
    }
};

} // namespace

struct OpeningCase {
    const char* name;
    int page;
    bool byKey; // F2, else the page's button
};

void PrintTo(const OpeningCase& row, std::ostream* out) {
    *out << row.name;
}

class DisplayWindowOpening : public DisplayWindow,
                             public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DisplayWindowOpening, OpensLargerThanTheMainWindowAndClosesIntoHiding) {
    ShowPage(GetParam().page);
    if (GetParam().byKey) {
        driver::FocusAsTab(GetParam().page == LcdPage ? static_cast<TControl*>(Form1->LabeledEdit3)
                                                      : Form1->ComboBox10);
        driver::PressKey(Key::F2);
    } else {
        driver::Click(GetParam().page == LcdPage ? Form1->Button3 : Form1->Button4, {10, 10});
    }
    ASSERT_TRUE(driver::WaitFor(Opened));
    EXPECT_EQ(driver::ShownText(Form2), "Дисплей");
    const driver::TBounds main = driver::ShownClient(*Form1), shown = driver::ShownClient(*Form2);
    EXPECT_GT(shown.width, main.width);
    EXPECT_GT(shown.height, main.height);
    // Its pages are where they were: the main window's own components come first.
    EXPECT_EQ(Form1->PageControl1->TabIndex(), GetParam().page);
    EXPECT_EQ(Form1->Components(5), Form1->ComboBox1);

    TForm2* opened = Form2;
    driver::CloseByTitleBar(*Form2);
    ASSERT_TRUE(driver::WaitFor([] { return !driver::IsShown(Form2); }));
    ASSERT_TRUE(driver::Activate(*Form1));
    driver::FocusAsTab(Form1->PageControl1);
    driver::PressKey(Key::F2);
    ASSERT_TRUE(driver::WaitFor(Opened));
    EXPECT_EQ(Form2, opened);
}

INSTANTIATE_TEST_SUITE_P(DisplayWindow, DisplayWindowOpening,
                         ::testing::Values(OpeningCase{"ByTheLcdPagesButton", LcdPage, false},
                                           OpeningCase{"ByTheGlyphPagesButton", GlyphPage, false},
                                           OpeningCase{"ByF2OnTheLcdPage", LcdPage, true},
                                           OpeningCase{"ByF2OnTheGlyphPage", GlyphPage, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each geometry fills in its modules' line addresses, which stay the user's
// to change; a display of fewer rows takes no text for the others.
TEST_F(DisplayWindow, GeometryFillsInItsLineAddresses) {
    Open();
    EXPECT_EQ(driver::ShownText(Form2->ComboBox2), "16x2");
    EXPECT_EQ(driver::ShownText(Form2->LabeledEdit1), "00, 40");
    const struct {
        const char* geometry;
        const char* addresses;
        int rows;
    } rows[] = {{"20x4", "00, 40, 14, 54", 4},
                {"16x4", "00, 40, 10, 50", 4},
                {"16x1 (две половины)", "00, 40", 1},
                {"16x1 (цельная)", "00", 1},
                {"8x1", "00", 1},
                {"40x4", "00, 40, 00, 40", 4},
                {"24x2", "00, 40", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.geometry);
        ChooseGeometry(row.geometry);
        EXPECT_EQ(driver::ShownText(Form2->LabeledEdit1), row.addresses);
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(driver::IsShownEnabled(Form2->LineEdits()[static_cast<std::size_t>(line)]),
                      line < row.rows)
                << "line " << line + 1;
    }

    // A 16x4 wired otherwise: its third line at 20.
    ChooseGeometry("16x4");
    TypeInto(Form2->LabeledEdit1, "00, 40, 14, 54");
    TypeLine(2, "A");
    driver::Click(Form2->Image1, CellCentre(2, 3));
    Tick();
    EXPECT_EQ(driver::ShownText(Form2->Label3),
              "строка 3, столбец 4: адрес 0x17, код 0x20, пробел");
}

// The picture, pixel for pixel: the Cyrillic generator draws Д with its
// descender in the cursor row, and the backslash, which it would show as
// another sign, is refused; A00, which has no Ж, shows the Cyrillic
// generator's Ж from a CGRAM slot.
TEST_F(DisplayWindow, DrawsTheDisplayDotForDotFromTheChosenGenerator) {
    Open();
    ExpectShows(Form2->Image1, ExpectedDisplay(16, 2, {}));
    TypeLine(1, "Д\\");
    ExpectShows(Form2->Image1, ExpectedDisplay(16, 2, {{1, 0, &De}}));
    EXPECT_EQ(driver::ShownText(Form2->Memo1), "Знакоместа CGRAM: нет");
    EXPECT_NE(driver::ShownText(Form2->Memo2).find("{0, 0xC0}, {1, 0xE0}, /* row 2 at 0x40 */"),
              std::string::npos)
        << driver::ShownText(Form2->Memo2);

    driver::ChooseFromList(Form2->ComboBox1, 1); // A00
    TypeLine(1, "Ж");
    ExpectShows(Form2->Image1, ExpectedDisplay(16, 2, {{1, 0, &Zhe}}));
    EXPECT_EQ(driver::ShownText(Form2->Memo1), "Знакоместа CGRAM: 0 «Ж»");
    EXPECT_NE(driver::ShownText(Form2->Memo3).find("lcd.createChar(0, "), std::string::npos)
        << driver::ShownText(Form2->Memo3);

    ChooseGeometry("40x4");
    ExpectShows(Form2->Image1, ExpectedDisplay(40, 4, {{1, 0, &Zhe}}));
}

// Eight letters that need a slot fit one controller; a ninth is an error that
// names it where it stands, with nothing to copy and a blank display.
TEST_F(DisplayWindow, NineGlyphsOnOneControllerAreAnError) {
    Open();
    driver::ChooseFromList(Form2->ComboBox1, 1); // A00
    TypeLine(0, "БГДЖЗИЙЛ");
    EXPECT_EQ(driver::ShownText(Form2->Memo1),
              "Знакоместа CGRAM: 0 «Б», 1 «Г», 2 «Д», 3 «Ж», 4 «З», 5 «И», 6 «Й», 7 «Л»");
    EXPECT_FALSE(driver::ShownText(Form2->Memo2).empty());

    TypeLine(1, "ДП");
    EXPECT_EQ(driver::ShownText(Form2->Memo1),
              "Символов CGRAM больше 8 на контроллер, знакоместа не хватило: «П» (строка 2, "
              "столбец 2)");
    EXPECT_EQ(driver::ShownText(Form2->Memo2), "");
    EXPECT_EQ(driver::ShownText(Form2->Memo3), "");
    ExpectShows(Form2->Image1, ExpectedDisplay(16, 2, {}));

    // A 40x4's lower half has its own controller and its own 8 slots.
    ChooseGeometry("40x4");
    TypeLine(1, "");
    TypeLine(2, "ПФ");
    EXPECT_EQ(driver::ShownText(Form2->Memo1),
              "Знакоместа CGRAM: E1: 0 «Б», 1 «Г», 2 «Д», 3 «Ж», 4 «З», 5 «И», 6 «Й», 7 «Л»; "
              "E2: 0 «П», 1 «Ф»");
}

// A click on a cell, or the caret in a line's entry, points at a cell: its
// place, its DDRAM address, its code and its character.
TEST_F(DisplayWindow, PointingAtACellTellsItsAddressCodeAndCharacter) {
    Open();
    TypeLine(1, "Дa");
    driver::Click(Form2->Image1, CellCentre(1, 0));
    EXPECT_EQ(driver::ShownText(Form2->Label3), "строка 2, столбец 1: адрес 0x40, код 0xE0, «Д»");
    // Between two cells is no cell: the read-out stays.
    driver::Click(Form2->Image1, {Edge + CellPitchX - 2, Edge + 15});
    EXPECT_EQ(driver::ShownText(Form2->Label3), "строка 2, столбец 1: адрес 0x40, код 0xE0, «Д»");

    driver::FocusAsTab(Form2->LabeledEdit3);
    driver::PressKey(Key::End);
    driver::PressKey(Key::Left);
    Tick();
    EXPECT_EQ(driver::ShownText(Form2->Label3), "строка 2, столбец 2: адрес 0x41, код 0x61, «a»");

    ChooseGeometry("20x4");
    TypeLine(2, "xyz");
    driver::PressKey(Key::Home);
    driver::PressKey(Key::Right);
    Tick();
    EXPECT_EQ(driver::ShownText(Form2->Label3), "строка 3, столбец 2: адрес 0x15, код 0x79, «y»");
    // On A00 a Russian letter without a code of its own is in a slot.
    driver::ChooseFromList(Form2->ComboBox1, 1);
    TypeLine(2, "xЖ");
    driver::PressKey(Key::Left);
    Tick();
    // Д of the second line took slot 0 first.
    EXPECT_EQ(driver::ShownText(Form2->Label3),
              "строка 3, столбец 2: адрес 0x15, код 0x09 (знакоместо 1), «Ж»");
}

// One text, not copies: the first line is the LCD page's entry both ways,
// and the glyph page's glyphs are the user's glyphs, named in the window; a
// named glyph's character is taken by the lines' entries.
TEST_F(DisplayWindow, SharesTheLcdEntryAndTheGlyphPagesGlyphs) {
    ShowPage(LcdPage);
    TypeInto(Form1->LabeledEdit3, "Да");
    Tick();
    Open();
    EXPECT_EQ(driver::ShownText(Form2->LabeledEdit2), "Да");

    TypeLine(0, "Дом");
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit3), "Дом");
    EXPECT_EQ(Form1->LabeledEdit3->Text(), "Дом");

    ASSERT_TRUE(driver::Activate(*Form1));
    TypeInto(Form1->LabeledEdit3, "Кот");
    Tick();
    EXPECT_EQ(driver::ShownText(Form2->LabeledEdit2), "Кот");

    // The degree sign drawn on the glyph page as glyph 0, and named in the window.
    ShowPage(GlyphPage);
    for (const TPoint dot : {TPoint{1, 0}, TPoint{2, 0}, TPoint{0, 1}, TPoint{3, 1}, TPoint{0, 2},
                             TPoint{3, 2}, TPoint{1, 3}, TPoint{2, 3}})
        driver::Click(Form1->Image3, {20 * dot.X + 10, 20 * dot.Y + 10});
    ASSERT_TRUE(driver::Activate(*Form2));
    TypeInto(Form2->LabeledEdit6, "°");
    TypeLine(0, "");
    TypeLine(1, "°");
    ExpectShows(Form2->Image1, ExpectedDisplay(16, 2, {{1, 0, &Degree}}));
    EXPECT_EQ(driver::ShownText(Form2->Memo1), "Знакоместа CGRAM: 0 «°» (свой)");
}
