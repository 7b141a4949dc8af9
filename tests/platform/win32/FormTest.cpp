// TForm: auto-size, the frame, the single OnActivate, and where the keyboard
// focus starts and goes with Tab.

#include "Win32ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/RichEdit.h"
#include "platform/TabSheet.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Size {
    long width, height;
    friend bool operator==(const Size&, const Size&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Size& size) {
        return out << size.width << "x" << size.height;
    }
};

Size OuterSize(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

Size ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

class Form : public Win32ShownForm {};

} // namespace

TEST_F(Form, AutoSizeFitsTheClientAreaToItsControls) {
    form->SetBounds(275, 166, 433, 259);
    form->SetAutoSize(true);
    Place<TPageControl>(0, 0, 425, 225);
    ShowActive();
    EXPECT_EQ(ClientSize(window()), (Size{425, 225}));
    EXPECT_EQ(form->ClientWidth(), 425);
    EXPECT_EQ(form->ClientHeight(), 225);
    RECT outer;
    GetWindowRect(window(), &outer);
    EXPECT_EQ(outer.left, 275);
    EXPECT_EQ(outer.top, 166);
}

TEST_F(Form, AutoSizeReachesTheFarthestEdgesOfAllControls) {
    form->SetBounds(0, 0, 500, 500);
    form->SetAutoSize(true);
    Place<TEdit>(10, 20, 100, 50); // right edge 110
    Place<TEdit>(50, 5, 80, 30);   // right edge 130
    Place<TEdit>(0, 60, 20, 15);   // bottom edge 75
    ShowActive();
    EXPECT_EQ(ClientSize(window()), (Size{130, 75}));
}

TEST_F(Form, WithoutAutoSizeTheDesignedOuterSizeStays) {
    form->SetBounds(20, 30, 300, 200);
    Place<TEdit>(0, 0, 50, 21);
    ShowActive();
    EXPECT_EQ(OuterSize(window()), (Size{300, 200}));
}

TEST_F(Form, AutoSizedWindowTakesItsSizeBackAfterAnyResize) {
    form->SetBounds(100, 100, 433, 259);
    form->SetAutoSize(true);
    Place<TPageControl>(0, 0, 425, 225);
    ShowActive();
    const Size fitted = OuterSize(window());

    SetWindowPos(window(), nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
    wintest::Pump();
    EXPECT_EQ(ClientSize(window()), (Size{425, 225}));
    MoveWindow(window(), 50, 50, 300, 100, TRUE);
    wintest::Pump();
    EXPECT_EQ(ClientSize(window()), (Size{425, 225}));

    // Dragging the right edge of the frame, and the bottom right corner.
    RECT outer;
    GetWindowRect(window(), &outer);
    const LONG middle = (outer.top + outer.bottom) / 2;
    wintest::Drag({outer.right - 2, middle}, {outer.right + 120, middle});
    EXPECT_EQ(OuterSize(window()), fitted);
    GetWindowRect(window(), &outer);
    wintest::Drag({outer.right - 2, outer.bottom - 2}, {outer.right - 150, outer.bottom - 80});
    EXPECT_EQ(OuterSize(window()), fitted);
    EXPECT_EQ(ClientSize(window()), (Size{425, 225}));
}

// A minimized window's rectangles are the icon's, so the size it takes back
// must not be worked out from them. Twice, since the first restore may leave
// what the second one starts from.
TEST_F(Form, AutoSizedWindowComesBackFromMinimizedAsItWas) {
    form->SetBounds(100, 100, 433, 259);
    form->SetAutoSize(true);
    form->SetMaximizeBox(false);
    Place<TPageControl>(0, 0, 425, 225);
    ShowActive();
    RECT before;
    GetWindowRect(window(), &before);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        SendMessageW(window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        wintest::Pump();
        EXPECT_TRUE(IsIconic(window()));
        SendMessageW(window(), WM_SYSCOMMAND, SC_RESTORE, 0);
        wintest::Pump();
        EXPECT_FALSE(IsIconic(window()));
        EXPECT_EQ(ClientSize(window()), (Size{425, 225}));
        RECT after;
        GetWindowRect(window(), &after);
        EXPECT_TRUE(EqualRect(&after, &before))
            << after.left << "," << after.top << " to " << after.right << "," << after.bottom;
    }
}

TEST_F(Form, WithoutMaximizeBoxTheTitleBarOffersMinimizeAndCloseOnly) {
    form->SetCaption("Знакомер");
    form->SetMaximizeBox(false);
    form->SetAutoSize(true);
    Place<TEdit>(0, 0, 200, 100);
    ShowActive();
    const LONG style = GetWindowLongW(window(), GWL_STYLE);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_THICKFRAME) << "the ordinary resizable frame";
    EXPECT_EQ(wintest::Utf8TextOf(window()), "Знакомер");
    // Asking for it all the same changes nothing.
    ShowWindow(window(), SW_MAXIMIZE);
    wintest::Pump();
    EXPECT_EQ(ClientSize(window()), (Size{200, 100}));
    SendMessageW(window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    wintest::Pump();
    EXPECT_EQ(ClientSize(window()), (Size{200, 100}));
}

TEST_F(Form, WithMaximizeBoxTheTitleBarOffersIt) {
    ShowActive();
    EXPECT_TRUE(GetWindowLongW(window(), GWL_STYLE) & WS_MAXIMIZEBOX);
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
    wintest::Wait(300); // past the time after which activation is assumed
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(sender, form.get());
    EXPECT_EQ(wintest::TextOf(Hwnd(edit)), L"drawn");

    TForm other(nullptr);
    other.SetBounds(600, 100, 100, 100);
    other.Show();
    ASSERT_TRUE(wintest::WaitFor([&] { return GetForegroundWindow() == Hwnd(&other); }));
    SetForegroundWindow(window());
    ASSERT_TRUE(wintest::WaitFor([&] { return GetForegroundWindow() == window(); }));
    wintest::Wait(50);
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
    wintest::Wait(300);
    EXPECT_EQ(activations, 0);
}

TEST_F(Form, KeyboardFocusStartsAtTheFirstControlOfTheTabSequence) {
    auto* second = Place<TEdit>(0, 0, 50, 21);
    second->SetTabOrder(1);
    auto* first = Place<TEdit>(0, 30, 50, 21);
    first->SetTabOrder(0);
    ShowActive();
    EXPECT_EQ(GetFocus(), Hwnd(first));
}

TEST_F(Form, KeyboardFocusStartsAtThePageControlsTabs) {
    auto* pages = Place<TPageControl>(0, 0, 200, 150);
    pages->SetTabOrder(0);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* edit = Place(new TEdit(form.get()), sheet, 5, 5, 50, 21);
    edit->SetTabOrder(0);
    ShowActive();
    EXPECT_EQ(GetFocus(), Hwnd(pages));
}

// Coming back from another window, the focus is where the user left it.
TEST_F(Form, FocusReturnsWhereItWasWhenTheWindowIsActivatedAgain) {
    Place<TEdit>(0, 0, 50, 21)->SetTabOrder(0);
    auto* second = Place<TEdit>(0, 30, 50, 21);
    second->SetTabOrder(1);
    ShowActive();
    wintest::Key(VK_TAB);
    ASSERT_EQ(GetFocus(), Hwnd(second));
    TForm other(nullptr);
    other.SetBounds(600, 100, 100, 100);
    other.Show();
    ASSERT_TRUE(wintest::WaitFor([&] { return GetForegroundWindow() == Hwnd(&other); }));
    SetForegroundWindow(window());
    ASSERT_TRUE(wintest::WaitFor([&] { return GetForegroundWindow() == window(); }));
    EXPECT_EQ(GetFocus(), Hwnd(second));
}

namespace {

// The control whose window is `hwnd` or holds it.
TControl* OwningControl(HWND hwnd, const std::vector<TControl*>& controls) {
    for (; hwnd; hwnd = GetParent(hwnd))
        for (TControl* control : controls)
            if (Hwnd(control) == hwnd)
                return control;
    return nullptr;
}

} // namespace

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

    const std::vector<TControl*> controls{pages, memo, combo, group, sheetEdit, disabled, formEdit};
    const std::vector<TControl*> forward{pages, combo, group, sheetEdit, memo, formEdit, pages};
    std::vector<TControl*> visited{OwningControl(GetFocus(), controls)};
    for (std::size_t press = 1; press < forward.size(); ++press) {
        wintest::Key(VK_TAB);
        visited.push_back(OwningControl(GetFocus(), controls));
    }
    EXPECT_EQ(visited, forward);
    EXPECT_EQ(memo->Text(), "");

    std::vector<TControl*> back{OwningControl(GetFocus(), controls)};
    for (std::size_t press = 1; press < forward.size(); ++press) {
        wintest::Key(VK_TAB, {VK_SHIFT});
        back.push_back(OwningControl(GetFocus(), controls));
    }
    EXPECT_EQ(back, std::vector<TControl*>(forward.rbegin(), forward.rend()));
}

// Entering a one-line field with Tab selects its whole text, ready to be typed over.
TEST_F(Form, TabIntoAnEditSelectsItsText) {
    Place<TEdit>(0, 0, 50, 21)->SetTabOrder(0);
    auto* edit = Place<TEdit>(0, 30, 80, 21);
    edit->SetTabOrder(1);
    edit->SetText("0x3F");
    ShowActive();
    wintest::Key(VK_TAB);
    DWORD start = 1, end = 0;
    SendMessageW(Hwnd(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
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

class FocusBack : public Win32ShownForm, public ::testing::WithParamInterface<FocusBackCase> {
protected:
    void LeaveAndComeBack(const std::function<void()>& meanwhile) {
        TForm other(nullptr);
        other.SetBounds(600, 100, 100, 100);
        other.Show();
        ASSERT_TRUE(wintest::WaitFor([&] { return GetForegroundWindow() == Hwnd(&other); }));
        meanwhile();
        SetForegroundWindow(window());
        ASSERT_TRUE(wintest::WaitFor([&] { return GetForegroundWindow() == window(); }));
        wintest::Pump();
    }
};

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
    wintest::Click(Hwnd(fields[1][1]), {5, 5});
    ASSERT_EQ(GetFocus(), Hwnd(fields[1][1]));

    LeaveAndComeBack([&] {
        if (GetParam().meanwhile == Meanwhile::PageTurned)
            pages->SetTabIndex(0);
        else if (GetParam().meanwhile == Meanwhile::FieldDisabled)
            fields[1][1]->SetEnabled(false);
    });
    if (GetParam().meanwhile == Meanwhile::MovedOnThenMinimized) {
        ASSERT_EQ(GetFocus(), Hwnd(fields[1][1]));
        pages->SetTabIndex(0);
        wintest::Click(Hwnd(fields[0][1]), {5, 5});
        ASSERT_EQ(GetFocus(), Hwnd(fields[0][1]));
        SendMessageW(window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(wintest::WaitFor([&] { return IsIconic(window()) != FALSE; }));
        SendMessageW(window(), WM_SYSCOMMAND, SC_RESTORE, 0);
        ASSERT_TRUE(wintest::WaitFor([&] { return !IsIconic(window()); }));
        wintest::Pump();
    }

    EXPECT_EQ(pages->TabIndex(), GetParam().page);
    EXPECT_EQ(GetFocus(), Hwnd(fields[GetParam().page][GetParam().field]));
}

INSTANTIATE_TEST_SUITE_P(Form, FocusBack, ::testing::ValuesIn(FocusBackCases),
                         [](const auto& info) { return std::string(info.param.name); });
