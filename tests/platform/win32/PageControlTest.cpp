// TPageControl: sheets become pages in the order they are attached, and
// TabIndex is the shown page, whether chosen by a click, a key or the program,
// and follows any message to the tabs.

#include "Win32ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"

#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

std::wstring TabText(HWND tabs, int index) {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    TabCtrl_GetItem(tabs, index, &item);
    return text;
}

void ClickTab(HWND tabs, int index) {
    RECT tab;
    TabCtrl_GetItemRect(tabs, index, &tab);
    POINT p{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    wintest::Click(tabs, p);
}

class PageControl : public Win32ShownForm {
protected:
    void SetUp() override {
        pages = Place<TPageControl>(0, 0, 425, 225);
        for (const char* caption : captions) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetPageControl(pages);
            sheet->SetCaption(caption);
            sheets.push_back(sheet);
        }
        ShowActive();
    }

    // Exactly the sheet of the shown page is visible.
    void ExpectShownPage(int index) {
        EXPECT_EQ(pages->TabIndex(), index);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(IsWindowVisible(Hwnd(sheets[static_cast<std::size_t>(i)])) != FALSE,
                      i == index)
                << "sheet " << i;
    }

    const char* captions[3] = {"Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  "};
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
};

} // namespace

TEST_F(PageControl, TabsCarryTheSheetsCaptionsInOrder) {
    ASSERT_EQ(TabCtrl_GetItemCount(Hwnd(pages)), 3);
    EXPECT_EQ(TabText(Hwnd(pages), 0), L"Семисегментный индикатор");
    EXPECT_EQ(TabText(Hwnd(pages), 1), L"ЖК (HD44780) индикатор");
    EXPECT_EQ(TabText(Hwnd(pages), 2), L" Справка  ");
    ExpectShownPage(0);
}

TEST_F(PageControl, TabIndexFollowsClicksKeysAndTheProgram) {
    ClickTab(Hwnd(pages), 2);
    ExpectShownPage(2);
    ClickTab(Hwnd(pages), 1);
    ExpectShownPage(1);
    SetFocus(Hwnd(pages));
    wintest::Key(VK_LEFT);
    ExpectShownPage(0);
    pages->SetTabIndex(2);
    ExpectShownPage(2);
}

// The selection is remembered between questions; a message that reaches the
// tabs, from anyone, is seen by the next question.
TEST_F(PageControl, TabIndexFollowsMessagesToTheTabsFromElsewhere) {
    EXPECT_EQ(pages->TabIndex(), 0);
    TabCtrl_SetCurSel(Hwnd(pages), 2);
    EXPECT_EQ(pages->TabIndex(), 2);
    TabCtrl_SetCurSel(Hwnd(pages), 1);
    EXPECT_EQ(pages->TabIndex(), 1);
}

// A sheet fills the area below the tabs, and what is placed on it sits at its
// place on the sheet.
TEST_F(PageControl, SheetFillsTheAreaBelowTheTabs) {
    RECT area;
    GetClientRect(Hwnd(pages), &area);
    TabCtrl_AdjustRect(Hwnd(pages), FALSE, &area);
    for (TTabSheet* sheet : sheets) {
        RECT place;
        GetWindowRect(Hwnd(sheet), &place);
        MapWindowPoints(nullptr, Hwnd(pages), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(EqualRect(&place, &area));
    }
    RECT tab;
    TabCtrl_GetItemRect(Hwnd(pages), 0, &tab);
    EXPECT_GE(area.top, tab.bottom);
    auto* edit = Place(new TEdit(form.get()), sheets[0], 7, 9, 50, 21);
    RECT editPlace;
    GetWindowRect(Hwnd(edit), &editPlace);
    POINT sheetOrigin{0, 0};
    ClientToScreen(Hwnd(sheets[0]), &sheetOrigin);
    EXPECT_EQ(editPlace.left - sheetOrigin.x, 7);
    EXPECT_EQ(editPlace.top - sheetOrigin.y, 9);
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages, round, from the tabs or from a
// control on a page.
TEST_F(PageControl, CtrlTabTurnsThePages) {
    auto* edit = Place(new TEdit(form.get()), sheets[0], 5, 5, 50, 21);
    SetFocus(Hwnd(edit));
    wintest::Key(VK_TAB, {VK_CONTROL});
    ExpectShownPage(1);
    EXPECT_EQ(GetFocus(), Hwnd(pages)) << "not left on the page gone from sight";
    wintest::Key(VK_TAB, {VK_CONTROL});
    ExpectShownPage(2);
    wintest::Key(VK_TAB, {VK_CONTROL});
    ExpectShownPage(0);
    wintest::Key(VK_TAB, {VK_CONTROL, VK_SHIFT});
    ExpectShownPage(2);
}

// Ctrl+Tab and Ctrl+Page Down turn to the next page, Ctrl+Shift+Tab and
// Ctrl+Page Up to the one before, round, with the focus on the tabs, in an
// edit or in a combo box (which takes Page Down as its own) on the page.
namespace {

struct PageKey {
    const char* name;
    WORD key;
    bool shift;
    int pages[3]; // shown after each of three presses, from the first page
};

void PrintTo(const PageKey& row, std::ostream* out) {
    *out << row.name;
}

const PageKey PageKeys[] = {
    {"CtrlTab", VK_TAB, false, {1, 2, 0}},
    {"CtrlPageDown", VK_NEXT, false, {1, 2, 0}},
    {"CtrlShiftTab", VK_TAB, true, {2, 1, 0}},
    {"CtrlPageUp", VK_PRIOR, false, {2, 1, 0}},
};

enum class Start { Tabs, Edit, ComboBox };
const char* const StartNames[] = {"FromTheTabs", "FromAnEdit", "FromAComboBox"};
void PrintTo(Start start, std::ostream* out) {
    *out << StartNames[static_cast<int>(start)];
}

class PageTurn : public PageControl,
                 public ::testing::WithParamInterface<std::tuple<PageKey, Start>> {};

std::string PageTurnName(const ::testing::TestParamInfo<std::tuple<PageKey, Start>>& info) {
    return std::string(std::get<0>(info.param).name) +
           StartNames[static_cast<int>(std::get<1>(info.param))];
}

} // namespace

TEST_P(PageTurn, TurnsThePagesRound) {
    const auto& [row, start] = GetParam();
    auto* edit = Place(new TEdit(form.get()), sheets[0], 5, 5, 60, 21);
    auto* combo = Place(new TComboBox(form.get()), sheets[0], 5, 40, 40, 21);
    for (const char* item : {"0", "1", "2"})
        combo->Items().Add(item);
    combo->SetItemIndex(1);
    FlushControls();
    SetFocus(start == Start::Tabs ? Hwnd(pages) : start == Start::Edit ? Hwnd(edit) : Hwnd(combo));
    wintest::Pump();
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        if (row.shift)
            wintest::Key(row.key, {VK_CONTROL, VK_SHIFT});
        else
            wintest::Key(row.key, {VK_CONTROL});
        ExpectShownPage(row.pages[press]);
        EXPECT_TRUE(IsWindowVisible(GetFocus())) << "not left on a page gone from sight";
    }
    EXPECT_EQ(combo->ItemIndex(), 1) << "Page Down and Up turned pages, not items";
    EXPECT_EQ(combo->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(PageControl, PageTurn,
                         ::testing::Combine(::testing::ValuesIn(PageKeys),
                                            ::testing::Values(Start::Tabs, Start::Edit,
                                                              Start::ComboBox)),
                         PageTurnName);
