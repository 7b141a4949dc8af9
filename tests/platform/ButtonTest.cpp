// TButton: its caption as the toolkit shows it, what runs OnClick (the mouse,
// Space, Enter) and what does not, and its stop in the Tab sequence, with
// real input.

#include "ShownForm.h"

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Label.h"

#include <functional>
#include <string>

using namespace platform;
using driver::Key;

namespace {

// Fixture: an edit above and an edit below the button, in tab order 0, 1, 2, and the form shown
// and active. OnClick counts the clicks.
class Button : public ShownForm {
protected:
    void SetUp() override {
        before = Place<TEdit>(10, 10, 100, 21);
        before->SetTabOrder(0);
        button = Place<TButton>(10, 40, 100, 25);
        button->SetCaption("Очистить");
        button->SetTabOrder(1);
        // Checks each click's sender as well as counting it, so a handler called with the wrong
        // object fails the test.
        button->OnClick = [this](TObject* sender) {
            ++clicks;
            EXPECT_EQ(sender, button);
        };
        after = Place<TEdit>(10, 80, 100, 21);
        after->SetTabOrder(2);
        ShowActive();
    }

    TEdit* before = nullptr;
    TButton* button = nullptr;
    TEdit* after = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(Button, ShowsItsCaptionAndIsATButton) {
    EXPECT_TRUE(button->ClassNameIs("TButton"));
    EXPECT_EQ(driver::ShownText(button), "Очистить");
    button->SetCaption("Инвертировать");
    FlushControls();
    EXPECT_EQ(driver::ShownText(button), "Инвертировать");
    EXPECT_EQ(clicks, 0); // a new caption is no click
}

// One way of acting on the button, with the number of OnClick calls it must give.
struct ActivationRow {
    const char* name;
    // What the user does, the button already holding the keyboard focus.
    std::function<void(TButton*)> act;
    int clicks;
};

class ButtonActivation : public Button, public ::testing::WithParamInterface<ActivationRow> {};

TEST_P(ButtonActivation, RunsOnClickAsANativeButtonDoes) {
    // Reaches the button by Tab first, so the key rows act on it. If focus does not land, the
    // ASSERT ends the row before its count could mislead.
    driver::FocusAsTab(button);
    ASSERT_TRUE(driver::HasFocus(button));
    GetParam().act(button);
    // Lets the input that was sent be handled before the clicks are counted.
    driver::Settle();
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Input, ButtonActivation,
    ::testing::Values(
        ActivationRow{"Click",
                      [](TButton* b) {
                          driver::Click(b, {50, 12});
                      },
                      1},
        ActivationRow{"ClickNearTheEdge",
                      [](TButton* b) {
                          driver::Click(b, {3, 3});
                      },
                      1},
        ActivationRow{"TwoClicks",
                      [](TButton* b) {
                          driver::Click(b, {50, 12});
                          driver::Wait(500); // beyond the double-click interval
                          driver::Click(b, {50, 12});
                      },
                      2},
        ActivationRow{"ReleaseOutsideIsNoClick",
                      [](TButton* b) {
                          driver::Press(b, {50, 12});
                          // A release 60 pixels below the button's top is at form y 100, inside
                          // the edit below (y 80 to 101), so the press ends off the button.
                          driver::Release(b, {50, 60});
                      },
                      0},
        ActivationRow{"PressOutsideReleaseOnItIsNoClick",
                      [](TButton* b) {
                          driver::Press(b, {50, -20}); // on the edit above
                          driver::Release(b, {50, 12});
                      },
                      0},
        ActivationRow{"RightButtonIsNoClick",
                      [](TButton* b) {
                          // A right press and release on the button must not run OnClick.
                          driver::Press(driver::Button::Right, b, {50, 12});
                          driver::Release(driver::Button::Right, b, {50, 12});
                      },
                      0},
        ActivationRow{"Space", [](TButton*) { driver::PressKey(Key::Space); }, 1},
        ActivationRow{"Return", [](TButton*) { driver::PressKey(Key::Return); }, 1},
        ActivationRow{"ReturnTwice",
                      [](TButton*) {
                          driver::PressKey(Key::Return);
                          driver::PressKey(Key::Return);
                      },
                      2},
        ActivationRow{"CtrlReturnIsNoClick",
                      [](TButton*) { driver::PressKey(Key::Return, driver::Ctrl); }, 0},
        ActivationRow{"EscapeIsNoClick", [](TButton*) { driver::PressKey(Key::Escape); }, 0},
        ActivationRow{"TypingALetterIsNoClick", [](TButton*) { driver::Type("a"); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Tab goes from the edit above to the button and on to the edit below, and Shift+Tab goes back to
// the button.
TEST_F(Button, IsAStopOfTheTabSequence) {
    driver::FocusAsTab(before);
    driver::PressKey(Key::Tab);
    EXPECT_TRUE(driver::HasFocus(button));
    driver::PressKey(Key::Tab);
    EXPECT_TRUE(driver::HasFocus(after));
    driver::PressKey(Key::Tab, driver::Shift);
    EXPECT_TRUE(driver::HasFocus(button));
    // Tab leaves it without a click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button, DisabledTakesNoClickAndNoFocus) {
    button->SetEnabled(false);
    EXPECT_FALSE(driver::IsShownEnabled(button));
    // The click lands on a disabled button, so the handler must not run. The Tab below then passes
    // straight from the edit above to the edit below.
    driver::Click(button, {50, 12});
    driver::FocusAsTab(before);
    driver::PressKey(Key::Tab);
    EXPECT_TRUE(driver::HasFocus(after));
    EXPECT_EQ(clicks, 0);
}

// OnClick runs as every handler does: what it changes in other controls shows
// once it returns, without waiting for anything else to update the screen.
TEST_F(Button, WhatTheHandlerChangesShowsAtOnce) {
    // The label is placed after the form was shown in SetUp, so it is flushed before the click.
    // The later checks then measure only what the handler changed.
    auto* label = Place<TLabel>(200, 10, 100, 13);
    FlushControls();
    // Replaces the fixture's handler, so clicks is not counted here. Each activation appends one
    // "x", giving "x" after the click and "xx" after Space.
    button->OnClick = [label](TObject*) { label->SetCaption(label->Caption() + "x"); };
    driver::Click(button, {50, 12});
    EXPECT_EQ(driver::ShownText(label), "x");
    // Space acts on the button only when the button has focus, so focus is moved to it by Tab
    // first.
    driver::FocusAsTab(button);
    driver::PressKey(Key::Space);
    EXPECT_EQ(driver::ShownText(label), "xx");
}
