// The native widgets of a page's controls are made when the page is first
// shown, each with the state its control kept until then, and never twice.

#include "FormFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<const TControl*> FirstPage() {
    return {Form1->Image1,    Form1->Label1,       Form1->RadioGroup1,
            Form1->ComboBox1, Form1->ComboBox8,    Form1->LabeledEdit1,
            Form1->ComboBox5, Form1->LabeledEdit2, &Form1->LabeledEdit2->EditLabel()};
}
std::vector<const TControl*> LcdPage() {
    return {Form1->Label2, Form1->Image2,       Form1->Label3,
            Form1->Label4, Form1->Memo1,        Form1->ComboBox9,
            Form1->Edit1,  Form1->LabeledEdit3, &Form1->LabeledEdit3->EditLabel(),
            Form1->Button3};
}
std::vector<const TControl*> HelpPage() {
    return {Form1->RichEdit1};
}
std::vector<const TControl*> GlyphPage() {
    return {Form1->Image3,       Form1->Label5,  Form1->ComboBox10,
            Form1->Button1,      Form1->Button2, Form1->Image4,
            Form1->LabeledEdit4, Form1->Memo2,   &Form1->LabeledEdit4->EditLabel(),
            Form1->Button4};
}

std::string Named(const TControl* control) {
    return std::string(control->ClassName()) + " \"" + control->Text() + "\"";
}

} // namespace

// At start only the first page's controls have widgets; the others' state is
// there all the same, in the controls, and every tab has its caption.
TEST_F(FormTest, HiddenPagesHaveNoWidgetsYetButTheirState) {
    for (const auto& page : {LcdPage(), HelpPage(), GlyphPage()})
        for (const TControl* control : page)
            EXPECT_FALSE(driver::HasNativeWidget(control)) << Named(control);
    for (const TControl* control : FirstPage())
        EXPECT_TRUE(driver::HasNativeWidget(control)) << Named(control);

    EXPECT_EQ(Form1->ComboBox9->ItemIndex(), 0);
    EXPECT_EQ(Form1->ComboBox9->Text(), "8");
    EXPECT_EQ(Form1->ComboBox9->Items().Count(), 6);
    EXPECT_EQ(Form1->ComboBox10->ItemIndex(), 0);
    EXPECT_EQ(Form1->ComboBox10->Text(), "0");
    EXPECT_FALSE(Form1->RichEdit1->Enabled());
    EXPECT_TRUE(Form1->Memo2->Enabled());
    EXPECT_TRUE(Form1->Memo1->ReadOnly());
    EXPECT_TRUE(Form1->Edit1->ReadOnly());
    EXPECT_FALSE(Form1->LabeledEdit3->ReadOnly());
    for (const auto& page : {LcdPage(), HelpPage(), GlyphPage()})
        for (const TControl* control : page)
            EXPECT_FALSE(driver::HasNativeWidget(control)) << "read, and still not made";

    ASSERT_EQ(driver::TabCount(Form1->PageControl1), 4);
    const char* captions[] = {"Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  ",
                              "Свои символы"};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(driver::TabText(Form1->PageControl1, index), captions[index]);
}

// Shown for the first time, a page's controls get widgets that show what the
// controls kept, changes made before the showing included.
TEST_F(FormTest, FirstShowingMakesWidgetsWithTheKeptState) {
    Form1->ComboBox10->SetItemIndex(5);
    Form1->Button2->SetEnabled(false);
    FlushControls();
    EXPECT_EQ(Form1->ComboBox10->ItemIndex(), 5);
    EXPECT_FALSE(Form1->Button2->Enabled());
    ASSERT_FALSE(driver::HasNativeWidget(Form1->ComboBox10));

    ShowPage(1);
    for (const TControl* control : LcdPage()) {
        EXPECT_TRUE(driver::HasNativeWidget(control)) << Named(control);
        EXPECT_TRUE(driver::IsShown(control)) << Named(control);
    }
    EXPECT_EQ(driver::ShownText(Form1->Label2), "Символов");
    EXPECT_EQ(driver::ShownBounds(Form1->Label2), (driver::TBounds{208, 8, 60, 13}));
    EXPECT_EQ(driver::ShownItems(Form1->ComboBox9),
              (std::vector<std::string>{"8", "12", "16", "20", "24", "40"}));
    EXPECT_EQ(driver::ShownItemIndex(Form1->ComboBox9), 0);
    EXPECT_EQ(driver::ShownText(Form1->ComboBox9), "8");
    EXPECT_EQ(driver::ShownBounds(Form1->ComboBox9).left, 200);
    EXPECT_EQ(driver::ShownBounds(Form1->ComboBox9).top, 24);
    EXPECT_EQ(driver::ShownBounds(Form1->LabeledEdit3), (driver::TBounds{4, 24, 181, 21}));
    EXPECT_EQ(driver::ShownText(&Form1->LabeledEdit3->EditLabel()), "Набор символов ЖКИ");
    EXPECT_EQ(driver::ShownHint(Form1->Button3),
              "Весь дисплей, точка в точку, и байты для него (F2)");
    // Read back from the widgets, now that they are made.
    EXPECT_TRUE(Form1->Memo1->ReadOnly());
    EXPECT_TRUE(Form1->Edit1->ReadOnly());
    EXPECT_FALSE(Form1->LabeledEdit3->ReadOnly());
    EXPECT_FALSE(driver::HasNativeWidget(Form1->RichEdit1)) << "the help page is not shown yet";

    ShowPage(2);
    ASSERT_TRUE(driver::HasNativeWidget(Form1->RichEdit1));
    EXPECT_FALSE(driver::IsShownEnabled(Form1->RichEdit1));
    EXPECT_EQ(driver::ShownBounds(Form1->RichEdit1), (driver::TBounds{55, 10, 302, 176}));
    const std::string title = "                Семисегментный индикатор.";
    EXPECT_EQ(driver::ShownText(Form1->RichEdit1).substr(0, title.size()), title);

    ShowPage(3);
    ASSERT_TRUE(driver::HasNativeWidget(Form1->ComboBox10));
    EXPECT_EQ(driver::ShownItems(Form1->ComboBox10).size(), 8u);
    EXPECT_EQ(driver::ShownItemIndex(Form1->ComboBox10), 5);
    EXPECT_EQ(driver::ShownText(Form1->ComboBox10), "5");
    EXPECT_FALSE(driver::IsShownEnabled(Form1->Button2));
    EXPECT_TRUE(driver::IsShownEnabled(Form1->Button1));
    EXPECT_EQ(driver::ShownText(Form1->Button1), "Очистить");
    EXPECT_EQ(driver::ShownBounds(Form1->Button1), (driver::TBounds{228, 3, 76, 23}));
    EXPECT_TRUE(Form1->Memo2->ReadOnly());
}

// The controls of a page first shown take their places in the Tab sequence
// by their tab order, also one whose widget was made before, when something
// read it: from the tabs, Tab goes to the page's first control, then on.
TEST_F(FormTest, PageFirstShownJoinsTheTabSequence) {
    EXPECT_EQ(driver::ShownText(Form1->Button1), "Очистить");
    ShowPage(3);
    driver::FocusAsTab(Form1->PageControl1);
    ASSERT_TRUE(driver::HasOwnFocus(Form1->PageControl1));
    driver::PressKey(driver::Key::Tab);
    EXPECT_TRUE(driver::HasFocus(Form1->ComboBox10));
    driver::PressKey(driver::Key::Tab);
    EXPECT_TRUE(driver::HasFocus(Form1->Button1));
}

// A page shown again keeps the widgets it got the first time, and no more.
TEST_F(FormTest, PageShownAgainMakesNothingTwice) {
    ShowPage(1);
    std::vector<std::function<bool()>> first;
    for (const TControl* control : LcdPage())
        first.push_back(driver::NativeWidgetWatch(control));
    ShowPage(0);
    ShowPage(1);
    ShowPage(3);
    ShowPage(1);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i]()) << Named(LcdPage()[i]) << " lost the widget it was first given";
    EXPECT_FALSE(driver::HasNativeWidget(Form1->RichEdit1)) << "the help page was never shown";
    EXPECT_EQ(driver::ShownItems(Form1->ComboBox9).size(), 6u) << "no item added twice";
}
