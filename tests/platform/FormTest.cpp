// TForm: auto-size, the frame, the single OnActivate, and where the keyboard
// focus starts and goes with Tab.

#include "ShownForm.h"

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using driver::TBounds;

namespace {

class Form : public ShownForm {};

// The innermost of the controls that holds the keyboard focus: a control placed
// in another holds it too.
TControl* FocusedOf(const std::vector<TControl*>& controls) {
    const auto inside = [](const TControl* inner, const TControl* outer) {
        for (const TControl* c = inner->Parent(); c; c = c->Parent())
            if (c == outer)
                return true;
        return false;
    };
    TControl* focused = nullptr;
    for (TControl* control : controls)
        if (driver::HasFocus(control) && (!focused || inside(control, focused)))
            focused = control;
    return focused;
}

struct Size {
    int width, height;
    friend bool operator==(const Size&, const Size&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Size& size) {
        return out << size.width << "x" << size.height;
    }
};

Size SizeOf(const TBounds& bounds) {
    return {bounds.width, bounds.height};
}

} // namespace

struct SizeCase {
    const char* name;
    TBounds designed; // the form's place and outer size as designed
    bool autoSize;
    std::vector<TBounds> edits;
    // Auto-sized, the client area's; otherwise the designed size, which the
    // backend gives the outer size or the client area.
    Size opens;
};

void PrintTo(const SizeCase& row, std::ostream* out) {
    *out << row.name;
}

class FormSize : public Form, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FormSize, OpensWithItsClientSizeAtItsPlace) {
    const SizeCase& c = GetParam();
    form->SetBounds(c.designed.left, c.designed.top, c.designed.width, c.designed.height);
    form->SetAutoSize(c.autoSize);
    for (const TBounds& r : c.edits)
        Place<TEdit>(r.left, r.top, r.width, r.height);
    ShowActive();
    const TBounds frame = driver::ShownFrame(*form);
    const TBounds client = driver::ShownClient(*form);
    if (c.autoSize || driver::Backend().designedSizeIsClientSize)
        EXPECT_EQ(SizeOf(client), c.opens);
    else
        EXPECT_EQ(SizeOf(frame), c.opens);
    EXPECT_EQ(form->ClientWidth(), client.width);
    EXPECT_EQ(form->ClientHeight(), client.height);
    if (driver::Backend().designedPlaceOnTheScreen) {
        EXPECT_EQ(frame.left, c.designed.left);
        EXPECT_EQ(frame.top, c.designed.top);
    }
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
        SizeCase{"WithoutAutoSizeTheDesignedSizeStays", {20, 30, 300, 200}, false, {{0, 0, 50, 21}}, {300, 200}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Form, AutoSizedWindowTakesItsSizeBackAfterAnyResize) {
    form->SetBounds(100, 100, 433, 259);
    form->SetAutoSize(true);
    Place<TPageControl>(0, 0, 425, 225);
    ShowActive();
    const Size fitted = SizeOf(driver::ShownFrame(*form));

    struct {
        const char* how;
        bool fromOutside; // the window system changes the window's geometry, not the program
        int dw, dh;       // from the fitted outer size
    } const resizes[] = {{"as the program would ask, larger", false, 167, 141},
                         {"as the program would ask, smaller", false, -133, -159},
                         {"from outside, wider", true, 120, 0},
                         {"from outside, larger", true, 167, 141},
                         {"from outside, smaller", true, -150, -80}};
    for (const auto& resize : resizes) {
        SCOPED_TRACE(resize.how);
        const int width = fitted.width + resize.dw, height = fitted.height + resize.dh;
        if (resize.fromOutside)
            driver::ResizeFromOutside(*form, width, height);
        else
            driver::ResizeFromProgram(*form, width, height);
        EXPECT_EQ(SizeOf(driver::ShownClient(*form)), (Size{425, 225}));
        EXPECT_EQ(SizeOf(driver::ShownFrame(*form)), fitted);
    }
}

// A minimized window's rectangles are the icon's, so the size it takes back
// must not be worked out from them. Twice, since the first restore may leave
// what the second one starts from.
TEST_F(Form, AutoSizedWindowComesBackFromMinimizedAsItWas) {
    if (!driver::Backend().titleBarMinimizesAndMaximizes)
        GTEST_SKIP() << "no window of " << driver::Backend().name << " is ever minimized";
    form->SetBounds(100, 100, 433, 259);
    form->SetAutoSize(true);
    form->SetMaximizeBox(false);
    Place<TPageControl>(0, 0, 425, 225);
    ShowActive();
    const TBounds before = driver::ShownFrame(*form);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        driver::Minimize(*form);
        EXPECT_TRUE(driver::IsMinimized(*form));
        driver::Restore(*form);
        EXPECT_FALSE(driver::IsMinimized(*form));
        EXPECT_EQ(SizeOf(driver::ShownClient(*form)), (Size{425, 225}));
        EXPECT_EQ(driver::ShownFrame(*form), before);
    }
}

TEST_F(Form, WithoutMaximizeBoxTheTitleBarOffersMinimizeAndCloseOnly) {
    form->SetCaption("Знакомер");
    form->SetMaximizeBox(false);
    form->SetAutoSize(true);
    Place<TEdit>(0, 0, 200, 100);
    ShowActive();
    EXPECT_EQ(driver::ShownText(form.get()), "Знакомер");
    if (!driver::Backend().titleBarMinimizesAndMaximizes)
        return;
    EXPECT_EQ(driver::ShownTitleBar(*form),
              (driver::TTitleBar{.minimize = true, .maximize = false, .close = true}));
    // Asking for it all the same changes nothing.
    driver::Maximize(*form);
    EXPECT_EQ(SizeOf(driver::ShownClient(*form)), (Size{200, 100}));
}

TEST_F(Form, WithMaximizeBoxTheTitleBarOffersIt) {
    if (!driver::Backend().titleBarMinimizesAndMaximizes)
        GTEST_SKIP() << driver::Backend().name << " has no title bar of its own";
    ShowActive();
    EXPECT_EQ(driver::ShownTitleBar(*form),
              (driver::TTitleBar{.minimize = true, .maximize = true, .close = true}));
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
    driver::Wait(300); // past the time after which activation is assumed
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(sender, form.get());
    EXPECT_EQ(driver::ShownText(edit), "drawn");

    TForm other(nullptr);
    other.SetBounds(600, 100, 100, 100);
    ASSERT_TRUE(driver::ShowActive(other));
    ASSERT_TRUE(driver::Activate(*form));
    driver::Wait(50);
    EXPECT_EQ(activations, 1);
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
    driver::Wait(300);
    EXPECT_EQ(activations, 0);
}

TEST_F(Form, KeyboardFocusStartsAtTheFirstControlOfTheTabSequence) {
    auto* second = Place<TEdit>(0, 0, 50, 21);
    second->SetTabOrder(1);
    auto* first = Place<TEdit>(0, 30, 50, 21);
    first->SetTabOrder(0);
    ShowActive();
    ASSERT_TRUE(driver::WaitFor([&] { return FocusedOf({first, second}) != nullptr; }, 1000));
    EXPECT_EQ(FocusedOf({first, second}), first);
}

TEST_F(Form, KeyboardFocusStartsAtThePageControlsTabs) {
    auto* pages = Place<TPageControl>(0, 0, 200, 150);
    pages->SetTabOrder(0);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* edit = Place(new TEdit(form.get()), sheet, 5, 5, 50, 21);
    edit->SetTabOrder(0);
    ShowActive();
    ASSERT_TRUE(driver::WaitFor([&] { return FocusedOf({pages, sheet, edit}) != nullptr; }, 1000));
    EXPECT_EQ(FocusedOf({pages, sheet, edit}), pages);
}

// Coming back from another window, the focus is where the user left it.
TEST_F(Form, FocusReturnsWhereItWasWhenTheWindowIsActivatedAgain) {
    auto* first = Place<TEdit>(0, 0, 50, 21);
    first->SetTabOrder(0);
    auto* second = Place<TEdit>(0, 30, 50, 21);
    second->SetTabOrder(1);
    ShowActive();
    ASSERT_TRUE(driver::WaitFor([&] { return driver::HasFocus(first); }, 1000));
    driver::PressKey(driver::Key::Tab);
    ASSERT_TRUE(driver::HasFocus(second));
    TForm other(nullptr);
    other.SetBounds(600, 100, 100, 100);
    ASSERT_TRUE(driver::ShowActive(other));
    ASSERT_TRUE(driver::Activate(*form));
    EXPECT_TRUE(driver::HasFocus(second));
    EXPECT_FALSE(driver::HasFocus(first));
}

// Tab visits the page control's tabs, then the controls on its page by their
// tab order, then the next control of the window; a disabled control is passed
// over and a memo gives the focus on rather than taking the Tab as text.
// Shift+Tab goes the same way back.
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

    const std::vector<TControl*> controls{pages, sheet,     memo,     combo,
                                          group, sheetEdit, disabled, formEdit};
    ASSERT_TRUE(driver::WaitFor([&] { return FocusedOf(controls) != nullptr; }, 1000));
    const std::vector<TControl*> forward{pages, combo, group, sheetEdit, memo, formEdit, pages};
    std::vector<TControl*> visited{FocusedOf(controls)};
    for (std::size_t press = 1; press < forward.size(); ++press) {
        driver::PressKey(driver::Key::Tab);
        visited.push_back(FocusedOf(controls));
    }
    EXPECT_EQ(visited, forward);
    EXPECT_EQ(memo->Text(), "");

    std::vector<TControl*> back{FocusedOf(controls)};
    for (std::size_t press = 1; press < forward.size(); ++press) {
        driver::PressKey(driver::Key::Tab, driver::Shift);
        back.push_back(FocusedOf(controls));
    }
    EXPECT_EQ(back, std::vector<TControl*>(forward.rbegin(), forward.rend()));
}

// Entering a one-line field with Tab selects its whole text, ready to be typed over.
TEST_F(Form, TabIntoAnEditSelectsItsText) {
    auto* first = Place<TEdit>(0, 0, 50, 21);
    first->SetTabOrder(0);
    auto* edit = Place<TEdit>(0, 30, 80, 21);
    edit->SetTabOrder(1);
    edit->SetText("0x3F");
    ShowActive();
    ASSERT_TRUE(driver::WaitFor([&] { return driver::HasFocus(first); }, 1000));
    driver::PressKey(driver::Key::Tab);
    ASSERT_TRUE(driver::HasFocus(edit));
    EXPECT_EQ(driver::Selection(edit), (driver::TSelection{0, 4}));
}

// Coming back to the window, the focus goes back where it was if that
// control is still shown and enabled, otherwise to the first control of the
// shown page: typing goes where the user sees it. The focus starts on the
// second field of the second page; while the window is not active, a row
// turns the page, disables the field, or does nothing. The last row leaves
// the window and comes back, then turns to the first page, moves the focus to
// its second field, and minimizes and restores the window, which under Wine
// stays active meanwhile.
namespace {

enum class Meanwhile { Nothing, PageTurned, FieldDisabled, MovedOnThenMinimized };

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
    {"RestoredAfterMinimizingWhereItWasLast", Meanwhile::MovedOnThenMinimized, 0, 1},
};

class FocusBack : public Form, public ::testing::WithParamInterface<FocusBackCase> {
protected:
    void LeaveAndComeBack(const std::function<void()>& meanwhile) {
        TForm other(nullptr);
        other.SetBounds(600, 100, 100, 100);
        ASSERT_TRUE(driver::ShowActive(other));
        meanwhile();
        ASSERT_TRUE(driver::Activate(*form));
    }
};

} // namespace

TEST_P(FocusBack, GoesToAControlTheUserSees) {
    if (GetParam().meanwhile == Meanwhile::MovedOnThenMinimized &&
        !driver::Backend().titleBarMinimizesAndMaximizes)
        GTEST_SKIP() << "no window of " << driver::Backend().name << " is ever minimized";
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
    driver::Click(fields[1][1], {5, 5});
    ASSERT_TRUE(driver::HasFocus(fields[1][1]));

    LeaveAndComeBack([&] {
        if (GetParam().meanwhile == Meanwhile::PageTurned)
            pages->SetTabIndex(0);
        else if (GetParam().meanwhile == Meanwhile::FieldDisabled)
            fields[1][1]->SetEnabled(false);
    });
    if (GetParam().meanwhile == Meanwhile::MovedOnThenMinimized) {
        ASSERT_TRUE(driver::HasFocus(fields[1][1]));
        pages->SetTabIndex(0);
        driver::Click(fields[0][1], {5, 5});
        ASSERT_TRUE(driver::HasFocus(fields[0][1]));
        driver::Minimize(*form);
        ASSERT_TRUE(driver::IsMinimized(*form));
        driver::Restore(*form);
        ASSERT_FALSE(driver::IsMinimized(*form));
        ASSERT_TRUE(driver::WaitFor([&] { return driver::IsActive(*form); }, 1000));
    }

    EXPECT_EQ(pages->TabIndex(), GetParam().page);
    const std::vector<TControl*> all{fields[0][0], fields[0][1], fields[1][0], fields[1][1]};
    EXPECT_EQ(FocusedOf(all), fields[GetParam().page][GetParam().field]);
}

INSTANTIATE_TEST_SUITE_P(Form, FocusBack, ::testing::ValuesIn(FocusBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A window beside the main one: resizable down to a minimum, its controls
// laid out anew for each size, closed into hiding and shown again as it was
// left, with a Tab sequence of its own.
class SecondForm : public Form {
protected:
    // The edit spans the client area but 10 pixels each side; the button
    // keeps to the bottom right corner.
    void PlaceForSize() {
        edit->SetBounds(10, 10, form->ClientWidth() - 20, 21);
        button->SetBounds(form->ClientWidth() - 90, form->ClientHeight() - 33, 80, 23);
        ++resizes;
    }

    void SetUp() override {
        form->SetBounds(120, 140, 500, 300);
        form->SetMinClientSize(400, 250);
        form->SetHideOnClose(true);
        edit = Place<TEdit>(0, 0, 10, 21);
        edit->SetTabOrder(0);
        button = Place<TButton>(0, 0, 10, 23);
        button->SetTabOrder(1);
        form->OnResize = [this](TObject*) { PlaceForSize(); };
    }

    TEdit* edit = nullptr;
    TButton* button = nullptr;
    int resizes = 0;
};

TEST_F(SecondForm, ControlsAreLaidOutForTheSizeItOpensAt) {
    ShowActive();
    EXPECT_GE(resizes, 1);
    const TBounds client = driver::ShownClient(*form);
    EXPECT_EQ(form->ClientWidth(), client.width);
    EXPECT_EQ(driver::ShownBounds(edit), (TBounds{10, 10, client.width - 20, 21}));
    EXPECT_EQ(driver::ShownBounds(button),
              (TBounds{client.width - 90, client.height - 33, 80, 23}));
}

TEST_F(SecondForm, ResizedFromOutsideItLaysOutAgainDownToItsMinimum) {
    ShowActive();
    driver::AskForSize(*form, 700, 420);
    ASSERT_TRUE(driver::WaitFor([&] { return driver::ShownClient(*form).width == 700; }, 1000));
    driver::Settle();
    EXPECT_EQ(SizeOf(driver::ShownClient(*form)), (Size{700, 420}));
    EXPECT_EQ(driver::ShownBounds(edit), (TBounds{10, 10, 680, 21}));
    EXPECT_EQ(driver::ShownBounds(button), (TBounds{610, 387, 80, 23}));

    driver::AskForSize(*form, 200, 100);
    ASSERT_TRUE(driver::WaitFor([&] { return driver::ShownClient(*form).width == 400; }, 1000));
    driver::Settle();
    EXPECT_EQ(SizeOf(driver::ShownClient(*form)), (Size{400, 250}));
    EXPECT_EQ(driver::ShownBounds(button), (TBounds{310, 217, 80, 23}));
}

TEST_F(SecondForm, ClosingHidesItAndShowingBringsItBackAsItWasLeft) {
    int activations = 0;
    form->OnActivate = [&](TObject*) { ++activations; };
    ShowActive();
    edit->SetText("kept");
    driver::ResizeFromOutside(*form, driver::ShownFrame(*form).width + 60,
                              driver::ShownFrame(*form).height + 40);
    driver::Settle();
    const TBounds left = driver::ShownFrame(*form);

    driver::CloseByTitleBar(*form);
    ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(form.get()); }, 1000));
    EXPECT_FALSE(form->Visible());

    ASSERT_TRUE(driver::ShowActive(*form));
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(driver::ShownFrame(*form), left);
    EXPECT_EQ(driver::ShownText(edit), "kept");
    driver::Wait(300);
    EXPECT_EQ(activations, 1);

    form->Close();
    ASSERT_TRUE(driver::WaitFor([&] { return !driver::IsShown(form.get()); }, 1000));
    form->Show();
    ASSERT_TRUE(driver::WaitFor([&] { return driver::IsShown(form.get()); }, 1000));
    form->Hide();
    EXPECT_FALSE(form->Visible());
}

// Tab goes round the window's own controls, never into another window's.
TEST_F(SecondForm, TabStaysWithinTheWindow) {
    TForm main(nullptr);
    main.SetBounds(650, 100, 200, 100);
    auto* other = new TEdit(&main);
    other->SetParent(&main);
    other->SetBounds(0, 0, 100, 21);
    ASSERT_TRUE(driver::ShowActive(main));
    ShowActive();
    ASSERT_TRUE(driver::WaitFor([&] { return driver::HasFocus(edit); }, 1000));
    std::vector<TControl*> visited;
    for (int press = 0; press < 3; ++press) {
        driver::PressKey(driver::Key::Tab);
        visited.push_back(FocusedOf({edit, button, other}));
    }
    EXPECT_EQ(visited, (std::vector<TControl*>{button, edit, button}));
}

// A function key runs its handler from whatever control has the focus, and
// reaches no field as a key of its own; a key with no handler does nothing.
TEST_F(Form, FunctionKeyRunsItsHandlerWhereverTheFocusIs) {
    auto* edit = Place<TEdit>(0, 0, 100, 21);
    edit->SetTabOrder(0);
    edit->SetText("abc");
    auto* combo = Place<TComboBox>(0, 30, 60, 21);
    combo->Items().Add("8");
    combo->SetTabOrder(1);
    int presses = 0;
    TObject* sender = nullptr;
    form->SetFunctionKey(3, [&](TObject* s) {
        ++presses;
        sender = s;
    });
    ShowActive();
    driver::FocusAsTab(edit);
    driver::PressKey(driver::Key::End);
    driver::PressKey(driver::Key::F3);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sender, form.get());
    EXPECT_EQ(driver::ShownText(edit), "abc");
    EXPECT_EQ(driver::Caret(edit), 3);
    driver::PressKey(driver::Key::F2);
    EXPECT_EQ(presses, 1);
    driver::FocusAsTab(combo);
    driver::PressKey(driver::Key::F3);
    EXPECT_EQ(presses, 2);
}

// A click into a field of the window while another window is active: the
// keys typed next go to that field, not to the one focused when the window
// was left, whichever reaches the window first, the click or its activation.
// (Offscreen, Qt delivers the click to the inactive window, as a bare X
// server does, and the activation follows; Windows activates the window as
// the button goes down, before the press.) The window was left with the focus
// in a read-only field, which takes no typing.
namespace {

enum class Order { ClickThenActivation, ActivationThenClick };

struct ClickBackCase {
    const char* name;
    Order order;
    bool intoCombo; // else into an edit
};

void PrintTo(const ClickBackCase& row, std::ostream* out) {
    *out << row.name;
}

class ClickBack : public Form, public ::testing::WithParamInterface<ClickBackCase> {};

} // namespace

TEST_P(ClickBack, TypingGoesToTheFieldClicked) {
    auto* memo = Place<TMemo>(0, 0, 150, 60);
    memo->SetReadOnly(true);
    memo->SetTabOrder(0);
    auto* edit = Place<TEdit>(0, 70, 80, 21);
    edit->SetTabOrder(1);
    auto* combo = Place<TComboBox>(0, 100, 80, 21);
    combo->Items().Add("8");
    combo->SetTabOrder(2);
    ShowActive();
    driver::FocusAsTab(memo);
    ASSERT_TRUE(driver::HasFocus(memo));

    TForm other(nullptr);
    other.SetBounds(600, 100, 100, 100);
    ASSERT_TRUE(driver::ShowActive(other));
    TControl* field = GetParam().intoCombo ? static_cast<TControl*>(combo) : edit;
    if (GetParam().order == Order::ActivationThenClick) {
        ASSERT_TRUE(driver::Activate(*form));
    }
    driver::Click(field, {40, 10});
    if (GetParam().order == Order::ClickThenActivation) {
        ASSERT_TRUE(driver::Activate(*form));
    }
    driver::Type("abc");
    driver::Settle();

    EXPECT_TRUE(driver::HasFocus(field));
    EXPECT_FALSE(driver::HasFocus(memo));
    EXPECT_EQ(driver::ShownText(field), "abc");
}

INSTANTIATE_TEST_SUITE_P(
    Form, ClickBack,
    ::testing::Values(
        ClickBackCase{"IntoAnEditBeforeTheActivation", Order::ClickThenActivation, false},
        ClickBackCase{"IntoAnEditAfterTheActivation", Order::ActivationThenClick, false},
        ClickBackCase{"IntoAComboBoxBeforeTheActivation", Order::ClickThenActivation, true},
        ClickBackCase{"IntoAComboBoxAfterTheActivation", Order::ActivationThenClick, true}),
    [](const auto& info) { return std::string(info.param.name); });
