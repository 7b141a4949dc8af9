// TPageControl: sheets become pages in the order they are attached, and
// TabIndex is the shown page, whether chosen by a click, a key or the program.

#include "ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"

#include <string>
#include <tuple>
#include <vector>

using namespace platform;
using driver::Key;

namespace {

// The tests place what they need on the sheets, then show the window.
class PageControl : public ShownForm {
protected:
    void SetUp() override {
        pages = Place<TPageControl>(0, 0, 425, 225);
        for (const char* caption : captions) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetPageControl(pages);
            sheet->SetCaption(caption);
            sheets.push_back(sheet);
        }
    }

    // Exactly the sheet of the shown page is visible.
    void ExpectShownPage(int index) {
        EXPECT_EQ(pages->TabIndex(), index);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(driver::IsShown(sheets[static_cast<std::size_t>(i)]), i == index)
                << "sheet " << i;
    }

    // The focus taken from a page gone from sight: on the tabs (in the page
    // control, on none of its sheets), or on the page now shown.
    void ExpectFocusMovedOnTo(int shown) {
        EXPECT_TRUE(driver::HasFocus(pages));
        for (int i = 0; i < 3; ++i) {
            const bool expected = !driver::Backend().pageTurnFocusesTheTabs && i == shown;
            EXPECT_EQ(driver::HasFocus(sheets[static_cast<std::size_t>(i)]), expected)
                << "sheet " << i;
        }
    }

    const char* captions[3] = {"Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  "};
    TPageControl* pages = nullptr;
    std::vector<TTabSheet*> sheets;
};

} // namespace

TEST_F(PageControl, TabsCarryTheSheetsCaptionsInOrder) {
    ShowActive();
    ASSERT_EQ(driver::TabCount(pages), 3);
    EXPECT_EQ(driver::TabText(pages, 0), "Семисегментный индикатор");
    EXPECT_EQ(driver::TabText(pages, 1), "ЖК (HD44780) индикатор");
    EXPECT_EQ(driver::TabText(pages, 2), " Справка  ");
    ExpectShownPage(0);
}

TEST_F(PageControl, TabIndexFollowsClicksKeysAndTheProgram) {
    ShowActive();
    driver::ClickTab(pages, 2);
    ExpectShownPage(2);
    driver::ClickTab(pages, 1);
    ExpectShownPage(1);
    driver::FocusAsTab(pages);
    driver::PressKey(Key::Left);
    ExpectShownPage(0);
    pages->SetTabIndex(2);
    ExpectShownPage(2);
    pages->SetTabIndex(0);
    ExpectShownPage(0);
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages, round, from the tabs or from a
// control on a page; the focus is not left on a page gone from sight.
TEST_F(PageControl, CtrlTabTurnsThePages) {
    auto* edit = Place(new TEdit(form.get()), sheets[0], 5, 5, 50, 21);
    ShowActive();
    driver::FocusAsTab(edit);
    driver::PressKey(Key::Tab, driver::Ctrl);
    ExpectShownPage(1);
    ExpectFocusMovedOnTo(1);
    driver::PressKey(Key::Tab, driver::Ctrl);
    ExpectShownPage(2);
    driver::PressKey(Key::Tab, driver::Ctrl);
    ExpectShownPage(0);
    driver::PressKey(Key::Tab, driver::Ctrl | driver::Shift);
    ExpectShownPage(2);
}

// Ctrl+Tab and Ctrl+Page Down turn to the next page, Ctrl+Shift+Tab and
// Ctrl+Page Up to the one before, round, with the focus on the tabs, in an
// edit or in a combo box (which takes Page Down as its own) on the page.
namespace {

struct PageKey {
    const char* name;
    Key key;
    unsigned modifiers;
    int pages[3]; // shown after each of three presses, from the first page
};

void PrintTo(const PageKey& row, std::ostream* out) {
    *out << row.name;
}

const PageKey PageKeys[] = {
    {"CtrlTab", Key::Tab, driver::Ctrl, {1, 2, 0}},
    {"CtrlPageDown", Key::PageDown, driver::Ctrl, {1, 2, 0}},
    {"CtrlShiftTab", Key::Tab, driver::Ctrl | driver::Shift, {2, 1, 0}},
    {"CtrlPageUp", Key::PageUp, driver::Ctrl, {2, 1, 0}},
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
    edit->SetTabOrder(0);
    auto* combo = Place(new TComboBox(form.get()), sheets[0], 5, 40, 40, 21);
    for (const char* item : {"0", "1", "2"})
        combo->Items().Add(item);
    combo->SetItemIndex(1);
    combo->SetTabOrder(1);
    ShowActive();
    const TControl* focus = start == Start::Tabs   ? static_cast<const TControl*>(pages)
                            : start == Start::Edit ? static_cast<const TControl*>(edit)
                                                   : combo;
    driver::FocusAsTab(focus);
    ASSERT_TRUE(driver::HasFocus(focus));
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        driver::PressKey(row.key, row.modifiers);
        ExpectShownPage(row.pages[press]);
        EXPECT_TRUE(driver::HasFocus(pages));
        for (int i = 0; i < 3; ++i) {
            if (i != row.pages[press]) {
                EXPECT_FALSE(driver::HasFocus(sheets[static_cast<std::size_t>(i)]))
                    << "left on sheet " << i << ", gone from sight";
            }
        }
    }
    EXPECT_EQ(combo->ItemIndex(), 1) << "Page Down and Up turned pages, not items";
    EXPECT_EQ(combo->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(PageControl, PageTurn,
                         ::testing::Combine(::testing::ValuesIn(PageKeys),
                                            ::testing::Values(Start::Tabs, Start::Edit,
                                                              Start::ComboBox)),
                         PageTurnName);
