// The windows of a page's controls are created when the page is first shown,
// each with the state its control kept until then, and never twice.

#include "../FormFixture.h"

#include "Fonts.h"
#include "Input.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <string>
#include <vector>

using namespace platform;
using platform::win32::HwndOf;
using wintest::FontOf;

namespace {

std::wstring TextOf(HWND hwnd) {
    return platform::win32::WindowText(hwnd);
}

// The place of a control's window in its parent's client pixels.
RECT PlaceOf(HWND hwnd) {
    RECT place;
    GetWindowRect(hwnd, &place);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void ExpectPlace(HWND hwnd, LONG left, LONG top, LONG width, LONG height) {
    const RECT place = PlaceOf(hwnd);
    EXPECT_EQ(place.left, left);
    EXPECT_EQ(place.top, top);
    EXPECT_EQ(place.right - place.left, width);
    EXPECT_EQ(place.bottom - place.top, height);
}

HWND FieldOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

std::vector<std::wstring> ItemsOf(HWND combo) {
    std::vector<std::wstring> items;
    const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        std::wstring item(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)),
                          L'\0');
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item);
    }
    return items;
}

std::vector<HWND> ChildrenOf(HWND hwnd) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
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

} // namespace

// At start only the first page's controls have windows; the others' state
// is there all the same, in the controls, and every tab has its caption.
TEST_F(FormTest, HiddenPagesHaveNoWindowsYetButTheirState) {
    for (const TTabSheet* sheet : {Form1->TabSheet2, Form1->TabSheet3, Form1->TabSheet4})
        EXPECT_EQ(HwndOf(sheet), nullptr);
    for (const auto& page : {LcdPage(), HelpPage(), GlyphPage()})
        for (const TControl* control : page)
            EXPECT_EQ(HwndOf(control), nullptr) << control->ClassName() << " " << control->Text();
    for (const TControl* control : std::vector<const TControl*>{
             Form1->TabSheet1, Form1->Image1, Form1->Label1, Form1->RadioGroup1, Form1->ComboBox1,
             Form1->ComboBox8, Form1->LabeledEdit1, Form1->LabeledEdit2})
        EXPECT_NE(HwndOf(control), nullptr) << control->ClassName();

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

    HWND tabs = HwndOf(Form1->PageControl1);
    ASSERT_EQ(TabCtrl_GetItemCount(tabs), 4);
    const wchar_t* captions[] = {L"Семисегментный индикатор", L"ЖК (HD44780) индикатор",
                                 L" Справка  ", L"Свои символы"};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(wintest::TabCaptionOf(tabs, index), captions[index]);
}

// The first page's windows are made with the form's: the radio buttons in
// the order of their items, in front of the frame, the first one chosen.
TEST_F(FormTest, FirstPageWindowsShowTheLayout) {
    const std::vector<HWND> parts = ChildrenOf(HwndOf(Form1->RadioGroup1));
    ASSERT_EQ(parts.size(), 4u);
    const wchar_t* items[] = {L"Двоичная", L"Десятичная", L"Шестнад-чная"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(TextOf(parts[i]), items[i]);
        EXPECT_EQ(SendMessageW(parts[i], BM_GETCHECK, 0, 0), i == 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    EXPECT_EQ(TextOf(parts[3]), L"Система исчисления");
    ExpectPlace(parts[3], 0, 0, 141, 97);
    HWND selector = HwndOf(Form1->ComboBox5);
    EXPECT_EQ(ItemsOf(selector),
              (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7"}));
    // Slot 4, segment b, starts on bit 1.
    EXPECT_EQ(SendMessageW(selector, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(TextOf(FieldOf(selector)), L"1");
    RECT field;
    GetWindowRect(selector, &field);
    EXPECT_EQ(field.bottom - field.top, 21);
    EXPECT_EQ(PlaceOf(selector).left, 167);
    EXPECT_EQ(FontOf(HwndOf(Form1->Label1)).lfHeight, -27);
}

// Shown for the first time, a page's controls get windows that show what
// the controls kept, changes made before the showing included.
TEST_F(FormTest, FirstShowingCreatesWindowsWithTheKeptState) {
    Form1->ComboBox10->SetItemIndex(5);
    Form1->Button2->SetEnabled(false);
    FlushControls();
    EXPECT_EQ(Form1->ComboBox10->ItemIndex(), 5);
    EXPECT_FALSE(Form1->Button2->Enabled());
    ASSERT_EQ(HwndOf(Form1->ComboBox10), nullptr);

    ShowPage(1);
    for (const TControl* control : LcdPage())
        EXPECT_NE(HwndOf(control), nullptr) << control->ClassName();
    HWND label = HwndOf(Form1->Label2);
    EXPECT_EQ(TextOf(label), L"Символов");
    ExpectPlace(label, 208, 8, 60, 13);
    EXPECT_EQ(FontOf(label).lfHeight, -11);
    EXPECT_EQ(FontOf(label).lfWeight, FW_BOLD) << "the page control's font";
    HWND chooser = HwndOf(Form1->ComboBox9);
    EXPECT_EQ(ItemsOf(chooser),
              (std::vector<std::wstring>{L"8", L"12", L"16", L"20", L"24", L"40"}));
    EXPECT_EQ(SendMessageW(chooser, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(TextOf(FieldOf(chooser)), L"8");
    EXPECT_EQ(PlaceOf(chooser).left, 200);
    EXPECT_EQ(PlaceOf(chooser).top, 24);
    EXPECT_EQ(FontOf(chooser).lfWeight, FW_BOLD);
    const LONG memoStyle = GetWindowLongW(HwndOf(Form1->Memo1), GWL_STYLE);
    EXPECT_TRUE(memoStyle & ES_READONLY);
    EXPECT_FALSE(memoStyle & ES_AUTOHSCROLL) << "word wrap";
    EXPECT_TRUE(GetWindowLongW(HwndOf(Form1->Edit1), GWL_STYLE) & ES_READONLY);
    ExpectPlace(HwndOf(Form1->LabeledEdit3), 4, 24, 181, 21);
    EXPECT_EQ(TextOf(HwndOf(&Form1->LabeledEdit3->EditLabel())), L"Набор символов ЖКИ");
    EXPECT_EQ(HwndOf(Form1->RichEdit1), nullptr) << "the help page is not shown yet";

    ShowPage(2);
    HWND help = HwndOf(Form1->RichEdit1);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(IsWindowEnabled(help));
    ExpectPlace(help, 55, 10, 302, 176);
    EXPECT_EQ(TextOf(help).substr(0, 41), L"                Семисегментный индикатор.");

    ShowPage(3);
    HWND slots = HwndOf(Form1->ComboBox10);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(SendMessageW(slots, CB_GETCOUNT, 0, 0), 8);
    EXPECT_EQ(SendMessageW(slots, CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(TextOf(FieldOf(slots)), L"5");
    EXPECT_FALSE(IsWindowEnabled(HwndOf(Form1->Button2)));
    EXPECT_TRUE(IsWindowEnabled(HwndOf(Form1->Button1)));
    EXPECT_EQ(TextOf(HwndOf(Form1->Button1)), L"Очистить");
    ExpectPlace(HwndOf(Form1->Button1), 228, 3, 76, 23);
    const LONG arrayStyle = GetWindowLongW(HwndOf(Form1->Memo2), GWL_STYLE);
    EXPECT_TRUE(arrayStyle & WS_HSCROLL);
    EXPECT_TRUE(arrayStyle & WS_VSCROLL);
}

// A page shown again keeps the windows it got the first time, and no more.
TEST_F(FormTest, PageShownAgainCreatesNothingTwice) {
    ShowPage(1);
    std::vector<HWND> first;
    for (const TControl* control : LcdPage())
        first.push_back(HwndOf(control));
    const std::vector<HWND> children = ChildrenOf(HwndOf(Form1->TabSheet2));
    EXPECT_EQ(children.size(), LcdPage().size());
    ShowPage(0);
    ShowPage(1);
    ShowPage(3);
    ShowPage(1);
    std::vector<HWND> again;
    for (const TControl* control : LcdPage())
        again.push_back(HwndOf(control));
    EXPECT_EQ(again, first);
    for (HWND hwnd : first)
        EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(ChildrenOf(HwndOf(Form1->TabSheet2)), children);
    EXPECT_EQ(HwndOf(Form1->TabSheet3), nullptr) << "the help page was never shown";
    EXPECT_EQ(ItemsOf(HwndOf(Form1->ComboBox9)).size(), 6u) << "no item added twice";
}
