// What only the Win32 backend has of the windows of a page's controls,
// created when the page is first shown: the sheets' own windows, the windows'
// order, styles and fonts. What both backends share is in PageWidgetsTest.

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
} // namespace

// The sheets of the pages not shown yet have no windows either (the tabs'
// captions are the tab control's); the shared test sees to the controls.
TEST_F(FormTest, HiddenSheetsHaveNoWindowsYet) {
    for (const TTabSheet* sheet : {Form1->TabSheet2, Form1->TabSheet3, Form1->TabSheet4})
        EXPECT_EQ(HwndOf(sheet), nullptr);
    EXPECT_NE(HwndOf(Form1->TabSheet1), nullptr);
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

// Shown for the first time, a page's windows are created with the styles
// and fonts their controls kept.
TEST_F(FormTest, FirstShowingCreatesWindowsWithTheKeptStyles) {
    ShowPage(1);
    HWND label = HwndOf(Form1->Label2);
    EXPECT_EQ(FontOf(label).lfHeight, -11);
    EXPECT_EQ(FontOf(label).lfWeight, FW_BOLD) << "the page control's font";
    EXPECT_EQ(FontOf(HwndOf(Form1->ComboBox9)).lfWeight, FW_BOLD);
    const LONG memoStyle = GetWindowLongW(HwndOf(Form1->Memo1), GWL_STYLE);
    EXPECT_TRUE(memoStyle & ES_READONLY);
    EXPECT_FALSE(memoStyle & ES_AUTOHSCROLL) << "word wrap";
    EXPECT_TRUE(GetWindowLongW(HwndOf(Form1->Edit1), GWL_STYLE) & ES_READONLY);

    ShowPage(3);
    const LONG arrayStyle = GetWindowLongW(HwndOf(Form1->Memo2), GWL_STYLE);
    EXPECT_TRUE(arrayStyle & WS_HSCROLL);
    EXPECT_TRUE(arrayStyle & WS_VSCROLL);
}

// A page shown again holds the windows it got the first time, each once.
TEST_F(FormTest, PageShownAgainHoldsEachWindowOnce) {
    ShowPage(1);
    const std::vector<HWND> children = ChildrenOf(HwndOf(Form1->TabSheet2));
    EXPECT_EQ(children.size(), LcdPage().size());
    ShowPage(0);
    ShowPage(1);
    ShowPage(3);
    ShowPage(1);
    EXPECT_EQ(ChildrenOf(HwndOf(Form1->TabSheet2)), children);
    EXPECT_EQ(HwndOf(Form1->TabSheet3), nullptr) << "the help page was never shown";
}
