// TPageControl: sheets become pages in the order they are attached, and
// TabIndex is the shown page, whether chosen by a click, a key or the program.

#include "QtShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/PageControl.h"
#include "platform/TabSheet.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <string>
#include <tuple>
#include <vector>

using platform::qt::WidgetOf;

using namespace platform;

TEST_F(QtShownForm, PageControlTabIndexFollowsClicksOnTheTabs) {
    auto* pages = Place<TPageControl>(0, 0, 300, 200);
    // The third caption has leading and trailing spaces; tabText is compared exactly, so they must
    // survive.
    const char* captions[] = {"Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  "};
    for (const char* caption : captions) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
    }
    ShowActive();
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(pages));
    ASSERT_EQ(tabs->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(captions[i]));
    EXPECT_EQ(pages->TabIndex(), 0);

    QTabBar* bar = tabs->tabBar();
    // Clicking the middle of a tab's rectangle picks that tab without guessing its size from the
    // caption text.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(pages->TabIndex(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(pages->TabIndex(), 1);
    pages->SetTabIndex(0);
    EXPECT_EQ(pages->TabIndex(), 0);
    // The first sheet is created right after the page control, so it is the form's component at
    // index 1 and must be the page shown for TabIndex 0.
    EXPECT_EQ(tabs->currentWidget(), WidgetOf(static_cast<TControl*>(form->Components(1))));
}

// Ctrl+Tab and Ctrl+Page Down turn to the next page, Ctrl+Shift+Tab and
// Ctrl+Page Up to the one before, round, with the focus on the tabs, in an
// edit or in a combo box (which takes Page Down as its own) on the page.
namespace {

struct PageKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Pages wrap round: forward from page 0 goes 1, 2, 0, and back from page 0 goes 2, 1, 0.
    int pages[3]; // shown after each of three presses, from the first page
};

void PrintTo(const PageKey& row, std::ostream* out) {
    *out << row.name;
}

const PageKey PageKeys[] = {
    {"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, {1, 2, 0}},
    {"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, {1, 2, 0}},
    {"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, {2, 1, 0}},
    {"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, {2, 1, 0}},
};

enum class Start { Tabs, Edit, ComboBox };
// Indexed by the Start value, so these names must stay in the enum's order.
const char* const StartNames[] = {"FromTheTabs", "FromAnEdit", "FromAComboBox"};
void PrintTo(Start start, std::ostream* out) {
    *out << StartNames[static_cast<int>(start)];
}

class PageTurn : public QtShownForm,
                 public ::testing::WithParamInterface<std::tuple<PageKey, Start>> {};

} // namespace

TEST_P(PageTurn, TurnsThePagesRound) {
    // Combine pairs every key row with every starting focus: 4 x 3 = 12 cases.
    const auto& [row, start] = GetParam();
    auto* pages = Place<TPageControl>(0, 0, 300, 200);
    std::vector<TTabSheet*> sheets;
    for (const char* caption : {"one", "two", "three"}) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
        sheets.push_back(sheet);
    }
    auto* edit = Place(new TEdit(form.get()), sheets[0], 5, 5, 60, 21);
    edit->SetTabOrder(0);
    auto* combo = Place(new TComboBox(form.get()), sheets[0], 5, 40, 40, 21);
    for (const char* item : {"0", "1", "2"})
        combo->Items().Add(item);
    // With item 1 chosen, a Page Down or Page Up taken by the combo box would change ItemIndex
    // away from 1; the checks after the loop look for that.
    combo->SetItemIndex(1);
    combo->SetTabOrder(1);
    ShowActive();
    auto* tabs = static_cast<QTabWidget*>(WidgetOf(pages));
    QWidget* focus = start == Start::Tabs   ? static_cast<QWidget*>(tabs->tabBar())
                     : start == Start::Edit ? WidgetOf(edit)
                                            : WidgetOf(combo);
    focus->setFocus(Qt::OtherFocusReason);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        // The focus is read again before each press, because turning the page can move it off a
        // control that is now hidden.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
        EXPECT_EQ(pages->TabIndex(), row.pages[press]);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible())
            << "not left on a page gone from sight";
    }
    EXPECT_EQ(combo->ItemIndex(), 1) << "Page Down and Up turned pages, not items";
    EXPECT_EQ(combo->Text(), "1");
}

// Joins the key row name and the start name, for example "CtrlTab" and "FromTheTabs" give
// "CtrlTabFromTheTabs".
std::string PageTurnName(const ::testing::TestParamInfo<std::tuple<PageKey, Start>>& info) {
    return std::string(std::get<0>(info.param).name) +
           StartNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(PageControl, PageTurn,
                         ::testing::Combine(::testing::ValuesIn(PageKeys),
                                            ::testing::Values(Start::Tabs, Start::Edit,
                                                              Start::ComboBox)),
                         PageTurnName);
