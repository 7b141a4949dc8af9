// The window as it opens: its components, their places, texts and choices, as
// the toolkit shows them.

#include "FormFixture.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace platform;

TEST(WindowComponents, AreCreatedInTheDocumentedOrderWithTheirClasses) {
    TForm1 form(nullptr);
    const std::vector<std::pair<std::string_view, TComponent*>> expected{
        {"TPageControl", form.PageControl1},
        {"TTabSheet", form.TabSheet1},
        {"TImage", form.Image1},
        {"TLabel", form.Label1},
        {"TRadioGroup", form.RadioGroup1},
        {"TComboBox", form.ComboBox1},
        {"TComboBox", form.ComboBox2},
        {"TComboBox", form.ComboBox3},
        {"TComboBox", form.ComboBox4},
        {"TComboBox", form.ComboBox5},
        {"TComboBox", form.ComboBox6},
        {"TComboBox", form.ComboBox7},
        {"TComboBox", form.ComboBox8},
        {"TLabeledEdit", form.LabeledEdit1},
        {"TLabeledEdit", form.LabeledEdit2},
        {"TTabSheet", form.TabSheet2},
        {"TLabel", form.Label2},
        {"TImage", form.Image2},
        {"TLabel", form.Label3},
        {"TLabel", form.Label4},
        {"TMemo", form.Memo1},
        {"TComboBox", form.ComboBox9},
        {"TEdit", form.Edit1},
        {"TLabeledEdit", form.LabeledEdit3},
        {"TTabSheet", form.TabSheet3},
        {"TRichEdit", form.RichEdit1},
        {"TXPManifest", form.XPManifest1},
        {"TTimer", form.Timer1},
        // The glyph page, after the 28 of the first three pages.
        {"TTabSheet", form.TabSheet4},
        {"TImage", form.Image3},
        {"TLabel", form.Label5},
        {"TComboBox", form.ComboBox10},
        {"TButton", form.Button1},
        {"TButton", form.Button2},
        {"TImage", form.Image4},
        {"TLabeledEdit", form.LabeledEdit4},
        {"TMemo", form.Memo2},
        // The display window's buttons, after all the pages' own.
        {"TButton", form.Button3},
        {"TButton", form.Button4},
    };
    // The count is asserted first, so an extra or missing component stops the test before the loop
    // compares index by index.
    ASSERT_EQ(form.ComponentCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Matching by pointer checks the creation order. ClassNameIs on the next line checks each
        // component's class.
        EXPECT_EQ(form.Components(static_cast<int>(i)), expected[i].second);
        EXPECT_TRUE(form.Components(static_cast<int>(i))->ClassNameIs(expected[i].first));
    }
    // The labelled edits' captions belong to their edits, not to the form.
    EXPECT_EQ(form.LabeledEdit1->EditLabel().Owner(), form.LabeledEdit1);
    // The refresh runs from the window's creation.
    EXPECT_EQ(form.Timer1->Interval(), 100);
    EXPECT_TRUE(form.Timer1->Enabled());
}

TEST(WindowComponents, ImageOneStartsWithoutPictureAndImageTwoWithTheGlyphs) {
    TForm1 form(nullptr);
    // Image2's canvas must equal TExtraGlyphTable's glyph picture over TGlyphPicture's full width
    // and height. The ASSERT stops at the first mismatching pixel and prints its coordinates.
    EXPECT_FALSE(form.Image1->HasPicture());
    ASSERT_TRUE(form.Image2->HasPicture());
    const core::TGlyphPicture glyphs = core::TExtraGlyphTable::GlyphPicture();
    for (int y = 0; y < core::TGlyphPicture::Height; ++y)
        for (int x = 0; x < core::TGlyphPicture::Width; ++x)
            ASSERT_EQ(form.Image2->Canvas().Pixel(x, y), glyphs.Pixel(x, y)) << x << "," << y;
}

namespace {

// A table row: the name for SCOPED_TRACE, a function that fetches the control from a given form,
// and the expected bounds (left, top, width, height). Because the control is fetched through a
// function, one table serves both a constructed form and the fixture's shown form.
struct PlaceRow {
    const char* name;
    TControl* (*control)(TForm1&);
    driver::TBounds place;
};

// clang-format off
#define CONTROL(member) #member, [](TForm1& form) -> TControl* { return form.member; }
// String literal concatenation makes names such as "LabeledEdit1.EditLabel". The lambda returns
// the address of the edit's own label. For example, LabeledEdit1 has top 104, and its caption has
// top 88 and height 13, which ends 3 pixels above the edit.
#define CAPTION(member) #member ".EditLabel", [](TForm1& form) -> TControl* { return &form.member->EditLabel(); }
// clang-format on
const PlaceRow Places[] = {
    {CONTROL(PageControl1), {0, 0, 425, 225}},
    {CONTROL(Image1), {0, 0, 129, 193}},
    {CONTROL(Label1), {132, 0, 272, 31}},
    {CONTROL(RadioGroup1), {144, 88, 141, 97}},
    {CONTROL(ComboBox1), {132, 40, 32, 21}},
    {CONTROL(ComboBox2), {342, 40, 32, 21}},
    {CONTROL(ComboBox3), {237, 40, 32, 21}},
    {CONTROL(ComboBox4), {307, 40, 32, 21}},
    {CONTROL(ComboBox5), {167, 40, 32, 21}},
    {CONTROL(ComboBox6), {272, 40, 32, 21}},
    {CONTROL(ComboBox7), {202, 40, 32, 21}},
    {CONTROL(ComboBox8), {377, 40, 33, 21}},
    {CONTROL(LabeledEdit1), {321, 104, 64, 21}},
    {CONTROL(LabeledEdit2), {321, 160, 63, 21}},
    {CONTROL(Label2), {208, 8, 60, 13}},
    {CONTROL(Image2), {294, 38, 115, 126}},
    {CONTROL(Label3), {299, 8, 103, 13}},
    {CONTROL(Label4), {324, 20, 54, 13}},
    {CONTROL(Memo1), {4, 60, 277, 129}},
    {CONTROL(ComboBox9), {200, 24, 81, 21}},
    {CONTROL(Edit1), {329, 168, 44, 21}},
    {CONTROL(LabeledEdit3), {4, 24, 181, 21}},
    {CONTROL(RichEdit1), {55, 10, 302, 176}},
    {CONTROL(Image3), {4, 4, 101, 161}},
    {CONTROL(Label5), {112, 8, 66, 13}},
    {CONTROL(ComboBox10), {180, 4, 40, 21}},
    {CONTROL(Button1), {228, 3, 76, 23}},
    {CONTROL(Button2), {310, 3, 104, 23}},
    {CONTROL(Image4), {112, 32, 153, 29}},
    {CONTROL(LabeledEdit4), {112, 82, 302, 21}},
    {CONTROL(Memo2), {112, 108, 302, 85}},
    // Captions of labelled edits: 3 pixels above the edit, left-aligned with it.
    {CAPTION(LabeledEdit1), {321, 88, 69, 13}},
    {CAPTION(LabeledEdit2), {321, 144, 63, 13}},
    {CAPTION(LabeledEdit3), {4, 8, 133, 13}},
    {CAPTION(LabeledEdit4), {112, 66, 110, 13}},
};
#undef CAPTION
#undef CONTROL

// Shared by SitWhereTheLayoutPutsThem and ControlsSitWhereTheLayoutPutsThem, so the same bounds
// are checked before and after the window is shown.
void ExpectLayout(TForm1& form) {
    for (const PlaceRow& row : Places) {
        SCOPED_TRACE(row.name);
        const TControl* control = row.control(form);
        // The row's place is copied so that a label's widened width changes only this check, never
        // the table.
        driver::TBounds place = row.place;
        // A label is never narrower than its caption, as labels that size
        // themselves to their captions never are: where the face drawn makes
        // a caption wider than designed, the label grows to the right.
        if (control->ClassNameIs("TLabel"))
            place.width = std::max(place.width, driver::ShownTextWidth(control));
        // The whole bounds are compared at once: position, width and height.
        EXPECT_EQ(driver::ShownBounds(control), place);
    }
}

} // namespace

TEST(WindowComponents, SitWhereTheLayoutPutsThem) {
    TForm1 form(nullptr);
    ExpectLayout(form);
}

// Showing the window moves none of them.
TEST_F(FormTest, ControlsSitWhereTheLayoutPutsThem) {
    // The fixture's shown window must give the same bounds as the merely constructed form in the
    // previous test.
    ExpectLayout(*Form1);
}

TEST_F(FormTest, OpensAsDesignedOnTheFirstPageWithFocusOnTheTabs) {
    // The frame position 275,166 is checked only on backends that place the window at its designed
    // spot. The title-bar buttons are checked only where the backend has minimise and maximise
    // buttons.
    EXPECT_EQ(driver::ShownText(Form1), "Знакомер");
    const driver::TBounds client = driver::ShownClient(*Form1);
    EXPECT_EQ(client.width, 425);
    EXPECT_EQ(client.height, 225);
    if (driver::Backend().designedPlaceOnTheScreen) {
        const driver::TBounds frame = driver::ShownFrame(*Form1);
        EXPECT_EQ(frame.left, 275);
        EXPECT_EQ(frame.top, 166);
    }
    if (driver::Backend().titleBarMinimizesAndMaximizes) {
        const driver::TTitleBar titleBar = driver::ShownTitleBar(*Form1);
        EXPECT_FALSE(titleBar.maximize);
        EXPECT_TRUE(titleBar.minimize);
    }
    EXPECT_EQ(Form1->PageControl1->TabIndex(), 0);
    // The window opens on page 0, with focus on the tab control itself.
    // TabWalksTheControlsOfEachPageInTabOrder relies on this for its first walk.
    EXPECT_TRUE(driver::HasOwnFocus(Form1->PageControl1));
}

TEST_F(FormTest, ShowsTheInitialTextsAndChoices) {
    EXPECT_EQ(driver::TabText(Form1->PageControl1, 0), "Семисегментный индикатор");
    EXPECT_EQ(driver::TabText(Form1->PageControl1, 1), "ЖК (HD44780) индикатор");
    EXPECT_EQ(driver::TabText(Form1->PageControl1, 2), " Справка  ");
    EXPECT_EQ(driver::TabText(Form1->PageControl1, 3), "Свои символы");
    EXPECT_EQ(driver::ShownText(Form1->Label1), "a   b   c   d    e    f    g    .");

    EXPECT_EQ(driver::ShownItems(Form1->RadioGroup1),
              (std::vector<std::string>{"Двоичная", "Десятичная", "Шестнад-чная"}));
    EXPECT_EQ(driver::ShownItemIndex(Form1->RadioGroup1), 0);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);

    // The selector of each segment starts on its own bit: a 0, b 1, ... g 6, dp 7.
    const std::pair<TComboBox*, int> selectors[] = {
        {Form1->ComboBox1, 0}, {Form1->ComboBox2, 6}, {Form1->ComboBox3, 3}, {Form1->ComboBox4, 5},
        {Form1->ComboBox5, 1}, {Form1->ComboBox6, 4}, {Form1->ComboBox7, 2}, {Form1->ComboBox8, 7},
    };
    // Every selector offers the same eight items and shows its start index as text. For example,
    // ComboBox2 starts at item 6 and shows "6".
    const std::vector<std::string> bits{"0", "1", "2", "3", "4", "5", "6", "7"};
    for (const auto& [selector, initialBit] : selectors) {
        SCOPED_TRACE(initialBit);
        EXPECT_EQ(driver::ShownItems(selector), bits);
        EXPECT_EQ(selector->ItemIndex(), initialBit);
        EXPECT_EQ(driver::ShownItemIndex(selector), initialBit);
        EXPECT_EQ(driver::ShownText(selector), std::to_string(initialBit));
        EXPECT_EQ(driver::ShownHint(selector), "Номер порта");
    }
    EXPECT_EQ(driver::ShownItems(Form1->ComboBox9),
              (std::vector<std::string>{"8", "12", "16", "20", "24", "40"}));
    EXPECT_EQ(driver::ShownText(Form1->ComboBox9), "8");
    EXPECT_EQ(driver::ShownItemIndex(Form1->ComboBox9), 0);
    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 0);
    // ComboBox9 has no hint set, so the shown hint must be the empty string.
    EXPECT_EQ(driver::ShownHint(Form1->ComboBox9), "") << "no hint where none is set";

    EXPECT_EQ(driver::ShownText(&Form1->LabeledEdit1->EditLabel()), "Общ. катод");
    EXPECT_EQ(driver::ShownText(&Form1->LabeledEdit2->EditLabel()), "Общ. анод");
    EXPECT_EQ(driver::ShownText(&Form1->LabeledEdit3->EditLabel()), "Набор символов ЖКИ");
    EXPECT_EQ(driver::ShownText(Form1->LabeledEdit3), "");
    EXPECT_EQ(driver::ShownText(Form1->Edit1), "");
    EXPECT_EQ(driver::ShownText(Form1->Memo1), "");
    EXPECT_EQ(driver::ShownText(Form1->Label2), "Символов");
    EXPECT_EQ(driver::ShownText(Form1->Label3), "Дополнительные");
    EXPECT_EQ(driver::ShownText(Form1->Label4), "символы");
}

// The letters above the selectors are drawn green on the page.
TEST_F(FormTest, SegmentLettersAreGreen) {
    // Only exact clGreen and clBlack pixels are counted. More than 200 green pixels and no black
    // ones are required. Pixels of other colours, such as smoothed edges, are neither counted nor
    // refused.
    const TBitmap letters = driver::Picture(Form1->Label1);
    int green = 0, black = 0;
    for (int y = 0; y < letters.Height; ++y)
        for (int x = 0; x < letters.Width; ++x) {
            green += letters.Pixel(x, y) == clGreen ? 1 : 0;
            black += letters.Pixel(x, y) == clBlack ? 1 : 0;
        }
    EXPECT_GT(green, 200);
    EXPECT_EQ(black, 0);
}

// The captions are in the fonts of the layout: the faces it names, or where
// those are missing, faces with their metrics (fonts-liberation is installed
// with the program), so that every caption fits the place made for it.
namespace {

std::string SerifFace() {
    // Falls back to the Liberation face only when the named face is not installed, so the
    // expectation follows the machine the test runs on.
    return driver::IsInstalledFace("Times New Roman") ? "Times New Roman" : "Liberation Serif";
}

std::string SansFace() {
    return driver::IsInstalledFace("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans";
}

} // namespace

TEST_F(FormTest, CaptionsTakeTheFontsOfTheLayout) {
    // Label1 is serif, 27 pixels high and bold. The page control, Label2 and Memo1 are 11 pixels
    // high and bold. Failures name the control's class.
    const driver::TShownFont letters = driver::ShownFont(Form1->Label1);
    EXPECT_EQ(letters.face, SerifFace());
    EXPECT_EQ(letters.pixelHeight, 27);
    EXPECT_TRUE(letters.bold);
    for (const TControl* control :
         std::vector<const TControl*>{Form1->PageControl1, Form1->Label2, Form1->Memo1}) {
        const driver::TShownFont font = driver::ShownFont(control);
        EXPECT_EQ(font.pixelHeight, 11) << control->ClassName();
        EXPECT_TRUE(font.bold) << control->ClassName()
                               << ": controls on the pages inherit the bold font";
    }
}

TEST_F(FormTest, FontsResolveToTheNamedOrMetricCompatibleFaces) {
    // These checks use the drawnFace field rather than face, each compared with the same
    // installed-or-fallback choice as above.
    EXPECT_EQ(driver::ShownFont(Form1->Label1).drawnFace, SerifFace());
    EXPECT_EQ(driver::ShownFont(Form1->Label2).drawnFace, SansFace());
    EXPECT_EQ(driver::ShownFont(Form1->PageControl1).drawnFace, SansFace());
}

// The help is in the font of the pages, bold.
TEST_F(FormTest, HelpTakesTheBoldFontOfThePages) {
    const driver::TShownFont help = driver::ShownFont(Form1->RichEdit1);
    EXPECT_EQ(help.face, SansFace());
    EXPECT_TRUE(help.bold);
}

TEST_F(FormTest, HelpPageHoldsTwelveLinesThatCannotBeEdited) {
    // The help text includes the leading spaces of the two headings, the embedded quotation marks
    // and a final newline. All of it must match exactly.
    const std::string expected = "                Семисегментный индикатор.\n"
                                 "1) Задайте номер порта для каждого сегмента.\n"
                                 "2) Установите систему исчисления.\n"
                                 "3) Кликая на сегменты задайте нужный символ.\n"
                                 "\n"
                                 "                   ЖК (HD44780) индикатор.\n"
                                 "1) Выберите количество символов в строке.\n"
                                 "2) В окне \"Набор символов ЖКИ\" введите необ-\n"
                                 "ходимые слова или буквы.\n"
                                 "3) Если нужно кликните на дополнительный сим-\n"
                                 "вол. Внизу в окне появится его код.\n";
    EXPECT_EQ(driver::ShownText(Form1->RichEdit1), expected);
    // The rich edit is shown disabled. A click on page 2, typing "x" and pressing Delete must
    // leave the text unchanged and must not give it focus.
    EXPECT_FALSE(driver::IsShownEnabled(Form1->RichEdit1));
    ShowPage(2);
    driver::Click(Form1->RichEdit1, {100, 30});
    driver::Type("x");
    driver::PressKey(driver::Key::Delete);
    EXPECT_EQ(driver::ShownText(Form1->RichEdit1), expected);
    EXPECT_FALSE(driver::HasFocus(Form1->RichEdit1));
}

TEST_F(FormTest, TabWalksTheControlsOfEachPageInTabOrder) {
    // A stop: the control, and for the radio group the button within it.
    struct Stop {
        const TControl* control;
        int button = -1;
    };
    // The walk presses Tab before each check, so the first stop is the control after whatever has
    // focus. A failing ASSERT ends only this lambda, not the test.
    const auto walk = [](const std::vector<Stop>& stops) {
        for (std::size_t i = 0; i < stops.size(); ++i) {
            driver::PressKey(driver::Key::Tab);
            ASSERT_TRUE(driver::HasOwnFocus(stops[i].control)) << "stop " << i;
            if (stops[i].button >= 0) {
                ASSERT_EQ(driver::FocusedItem(Form1->RadioGroup1), stops[i].button) << "stop " << i;
            }
        }
    };
    // Focus starts on the tabs, so the first Tab reaches the radio group's button 0. The final
    // stop shows Tab wrapping back to PageControl1.
    walk({
        {Form1->RadioGroup1, 0},
        {Form1->ComboBox1},
        {Form1->ComboBox2},
        {Form1->ComboBox3},
        {Form1->ComboBox4},
        {Form1->ComboBox5},
        {Form1->ComboBox6},
        {Form1->ComboBox7},
        {Form1->ComboBox8},
        {Form1->LabeledEdit1},
        {Form1->LabeledEdit2},
        {Form1->PageControl1},
    });

    ShowPage(1);
    // Focus is put back on the tabs before each later page's walk, so each walk starts from the
    // same place.
    driver::FocusAsTab(Form1->PageControl1);
    walk({
        {Form1->Memo1},
        {Form1->ComboBox9},
        {Form1->Edit1},
        {Form1->LabeledEdit3},
        {Form1->Button3},
        {Form1->PageControl1},
    });

    // The help page holds nothing to stop at: Tab stays on the tabs.
    ShowPage(2);
    driver::FocusAsTab(Form1->PageControl1);
    // The help page has nothing to stop at, so one Tab from the tabs lands on the tabs again.
    walk({{Form1->PageControl1}});

    ShowPage(3);
    driver::FocusAsTab(Form1->PageControl1);
    // Button4 comes after Memo2 and before the tabs are reached again.
    walk({
        {Form1->ComboBox10},
        {Form1->Button1},
        {Form1->Button2},
        {Form1->LabeledEdit4},
        {Form1->Memo2},
        {Form1->Button4},
        {Form1->PageControl1},
    });
}

TEST_F(FormTest, RefusesAnotherSize) {
    const driver::TBounds frame = driver::ShownFrame(*Form1);
    // The check waits until the client area is back at 425 by 225. The frame then must have the
    // same width and height it had before the request.
    driver::AskForSize(*Form1, 600, 400);
    EXPECT_TRUE(driver::WaitFor([] {
        const driver::TBounds client = driver::ShownClient(*Form1);
        return client.width == 425 && client.height == 225;
    }));
    const driver::TBounds now = driver::ShownFrame(*Form1);
    EXPECT_EQ(now.width, frame.width);
    EXPECT_EQ(now.height, frame.height);
}
