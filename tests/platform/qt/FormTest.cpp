// TForm: auto-size, the frame, the single OnActivate, and where the keyboard
// focus starts and goes with Tab.

#include "QtShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include <string>
#include <vector>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

class Form : public QtShownForm {
protected:
    QWidget* window() const { return WidgetOf(*form); }
};

} // namespace

struct SizeCase {
    const char* name;
    QRect designed; // the form's place and outer size as designed
    bool autoSize;
    std::vector<QRect> edits;
    QSize client; // the size it opens with
};

class FormSize : public Form, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FormSize, OpensWithItsClientSizeAtItsPlace) {
    const SizeCase& c = GetParam();
    form->SetBounds(c.designed.x(), c.designed.y(), c.designed.width(), c.designed.height());
    form->SetAutoSize(c.autoSize);
    for (const QRect& r : c.edits)
        Place<TEdit>(r.x(), r.y(), r.width(), r.height());
    ShowActive();
    EXPECT_EQ(window()->size(), c.client);
    EXPECT_EQ(form->ClientWidth(), c.client.width());
    EXPECT_EQ(form->ClientHeight(), c.client.height());
    EXPECT_EQ(window()->pos(), c.designed.topLeft());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Form, FormSize,
    ::testing::Values(
        SizeCase{"AutoSizeFitsTheClientAreaToItsControl", {275, 166, 433, 259}, true, {{0, 0, 425, 225}}, {425, 225}},
        SizeCase{"AutoSizeReachesTheFarthestEdgesOfAllControls",
                 {0, 0, 500, 500},
                 true,
                 {{10, 20, 100, 50}, {50, 5, 80, 30}, {0, 60, 20, 15}}, // right edges 110, 130; bottom 75
                 {130, 75}},
        SizeCase{"WithoutAutoSizeTheDesignedSizeStays", {0, 0, 300, 200}, false, {{0, 0, 50, 21}}, {300, 200}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Form, AutoSizedWindowTakesItsSizeBackAfterAnyResize) {
    form->SetBounds(0, 0, 433, 259);
    form->SetAutoSize(true);
    Place<TPageControl>(0, 0, 425, 225);
    ShowActive();

    struct {
        const char* how;
        bool fromOutside; // the window system changes the window's geometry, not the program
        QSize asked;
    } const resizes[] = {{"as the program would ask", false, {600, 400}},
                         {"from outside, larger", true, {600, 400}},
                         {"from outside, smaller", true, {300, 100}}};
    for (const auto& resize : resizes) {
        SCOPED_TRACE(resize.how);
        if (resize.fromOutside)
            window()->windowHandle()->resize(resize.asked);
        else
            window()->resize(resize.asked);
        QTest::qWait(50);
        EXPECT_EQ(window()->size(), QSize(425, 225));
        EXPECT_EQ(window()->windowHandle()->size(), QSize(425, 225));
    }
}

TEST_F(Form, WithoutMaximizeBoxTheTitleBarOffersMinimizeAndCloseOnly) {
    form->SetCaption("Знакомер");
    form->SetMaximizeBox(false);
    ShowActive();
    const Qt::WindowFlags flags = window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_EQ(window()->windowTitle(), "Знакомер");
}

TEST_F(Form, OnActivateFiresOnceWhateverActivatesItLater) {
    int activations = 0;
    TObject* sender = nullptr;
    auto* edit = Place<TEdit>(0, 0, 50, 21);
    form->OnActivate = [&](TObject* s) {
        ++activations;
        sender = s;
        edit->SetText("drawn");
    };
    ShowActive();
    QTest::qWait(300); // past the time after which activation is assumed
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(sender, form.get());
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(edit))->text(), "drawn");

    window()->activateWindow();
    QTest::qWait(50);
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    QTest::qWait(50);
    EXPECT_EQ(activations, 1);
}

TEST_F(Form, KeyboardFocusStartsAtTheFirstControlOfTheTabSequence) {
    auto* second = Place<TEdit>(0, 0, 50, 21);
    second->SetTabOrder(1);
    auto* first = Place<TEdit>(0, 30, 50, 21);
    first->SetTabOrder(0);
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(first));
}

TEST_F(Form, KeyboardFocusStartsAtThePageControlsTabs) {
    auto* pages = Place<TPageControl>(0, 0, 200, 150);
    pages->SetTabOrder(0);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* edit = Place(new TEdit(form.get()), sheet, 5, 5, 50, 21);
    edit->SetTabOrder(0);
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QTabWidget*>(WidgetOf(pages))->tabBar());
}

namespace {

// The control whose widget is `widget` or holds it.
TControl* OwningControl(QWidget* widget, const std::vector<TControl*>& controls) {
    for (; widget; widget = widget->parentWidget())
        for (TControl* control : controls)
            if (WidgetOf(control) == widget)
                return control;
    return nullptr;
}

} // namespace

// Tab visits the page control's tabs, then the controls on its page by their
// tab order, then the next control of the window; a disabled control is passed
// over and a memo gives the focus on rather than taking the Tab as text.
TEST_F(Form, TabGoesThroughTheControlsByTabOrderWithinEachParent) {
    auto* pages = Place<TPageControl>(0, 0, 300, 200);
    pages->SetTabOrder(0);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* memo = Place(new TMemo(form.get()), sheet, 5, 100, 150, 60);
    memo->SetTabOrder(3);
    auto* combo = Place(new TComboBox(form.get()), sheet, 5, 5, 50, 21);
    combo->Items().Add("8");
    combo->SetItemIndex(0);
    combo->SetTabOrder(0);
    auto* group = Place(new TRadioGroup(form.get()), sheet, 160, 5, 120, 80);
    group->Items().Add("one");
    group->Items().Add("two");
    group->SetItemIndex(0);
    group->SetTabOrder(1);
    auto* sheetEdit = Place(new TEdit(form.get()), sheet, 5, 40, 50, 21);
    sheetEdit->SetTabOrder(2);
    auto* disabled = Place(new TRichEdit(form.get()), sheet, 160, 100, 100, 60);
    disabled->SetEnabled(false);
    disabled->SetTabOrder(4);
    auto* formEdit = Place<TEdit>(0, 210, 100, 21);
    formEdit->SetTabOrder(1);
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 1000));

    const std::vector<TControl*> controls{pages, memo, combo, group, sheetEdit, disabled, formEdit};
    std::vector<TControl*> visited{OwningControl(QApplication::focusWidget(), controls)};
    for (int press = 0; press < 10 && visited.size() < 7; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        TControl* now = OwningControl(QApplication::focusWidget(), controls);
        if (now != visited.back())
            visited.push_back(now);
    }
    const std::vector<TControl*> expected{pages, combo, group, sheetEdit, memo, formEdit, pages};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(memo->Text(), "");
}

// The activation assumed after showing belongs to the window: once the form is
// gone, nothing fires.
TEST(FormLifetime, FormDestroyedRightAfterShowingFiresNothingLater) {
    int activations = 0;
    {
        TForm form(nullptr);
        form.OnActivate = [&](TObject*) { ++activations; };
        form.Show();
        activations = 0; // whatever the showing itself delivered
    }
    QTest::qWait(300);
    EXPECT_EQ(activations, 0);
}

// Coming back to the window, the focus goes back where it was if that
// control is still shown and enabled, otherwise to the first control of the
// shown page: typing goes where the user sees it. The focus starts on the
// second field of the second page; while the window is not active, a row
// turns the page, disables the field, or does nothing.
namespace {

enum class Meanwhile { Nothing, PageTurned, FieldDisabled };

struct FocusBackCase {
    const char* name;
    Meanwhile meanwhile;
    int page;  // shown when the window is active again
    int field; // that has the focus then: 0 or 1 of that page
};

void PrintTo(const FocusBackCase& row, std::ostream* out) {
    *out << row.name;
}

const FocusBackCase FocusBackCases[] = {
    {"BackWhereItWas", Meanwhile::Nothing, 1, 1},
    {"PageTurnedAwayToTheFirstControlOfTheShownPage", Meanwhile::PageTurned, 0, 0},
    {"FieldDisabledToTheFirstControlOfThePage", Meanwhile::FieldDisabled, 1, 0},
};

class FocusBack : public Form, public ::testing::WithParamInterface<FocusBackCase> {};

} // namespace

TEST_P(FocusBack, GoesToAControlTheUserSees) {
    auto* pages = Place<TPageControl>(0, 0, 300, 200);
    pages->SetTabOrder(0);
    TEdit* fields[2][2] = {};
    for (int page = 0; page < 2; ++page) {
        auto* sheet = new TTabSheet(form.get());
        sheet->SetPageControl(pages);
        for (int field = 0; field < 2; ++field) {
            fields[page][field] = Place(new TEdit(form.get()), sheet, 5, 5 + 30 * field, 60, 21);
            fields[page][field]->SetTabOrder(field);
        }
    }
    ShowActive();
    pages->SetTabIndex(1);
    WidgetOf(fields[1][1])->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), WidgetOf(fields[1][1]));

    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    if (GetParam().meanwhile == Meanwhile::PageTurned)
        pages->SetTabIndex(0);
    else if (GetParam().meanwhile == Meanwhile::FieldDisabled)
        fields[1][1]->SetEnabled(false);
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));

    EXPECT_EQ(pages->TabIndex(), GetParam().page);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(fields[GetParam().page][GetParam().field]));
}

INSTANTIATE_TEST_SUITE_P(Form, FocusBack, ::testing::ValuesIn(FocusBackCases),
                         [](const auto& info) { return std::string(info.param.name); });
