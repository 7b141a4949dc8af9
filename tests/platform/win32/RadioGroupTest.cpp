// TRadioGroup: ItemIndex follows a click on a button, SetItemIndex and any
// message to a button; -1 is none; as a Tab stop the group is one stop, and
// the arrow keys move within it.

#include "Win32ShownForm.h"

#include "platform/Edit.h"
#include "platform/RadioGroup.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The group's radio buttons from the top down.
std::vector<HWND> Buttons(const TRadioGroup* group) {
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(Hwnd(group), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            buttons.push_back(child);
    std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) {
        RECT first, second;
        GetWindowRect(a, &first);
        GetWindowRect(b, &second);
        return first.top < second.top;
    });
    return buttons;
}

class RadioGroup : public Win32ShownForm {
protected:
    void SetUp() override {
        group = Place<TRadioGroup>(10, 10, 141, 97);
        group->SetCaption("Система исчисления");
        for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
            group->Items().Add(item);
        ShowActive();
        buttons = Buttons(group);
        ASSERT_EQ(buttons.size(), 3u);
    }

    void Click(int button) {
        RECT area;
        GetClientRect(buttons[static_cast<std::size_t>(button)], &area);
        wintest::Click(buttons[static_cast<std::size_t>(button)], {6, area.bottom / 2});
    }

    int CheckedButtons() const {
        int checked = 0;
        for (HWND button : buttons)
            checked += SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        return checked;
    }

    TRadioGroup* group = nullptr;
    std::vector<HWND> buttons;
};

} // namespace

TEST_F(RadioGroup, NoItemChosenAtFirst) {
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(wintest::Utf8TextOf(buttons[0]), "Двоичная");
    EXPECT_EQ(wintest::Utf8TextOf(buttons[2]), "Шестнад-чная");
    EXPECT_EQ(CheckedButtons(), 0);
}

TEST_F(RadioGroup, ClickingAButtonChoosesItsItem) {
    for (int item : {2, 0, 1}) {
        SCOPED_TRACE(item);
        Click(item);
        EXPECT_EQ(group->ItemIndex(), item);
        EXPECT_EQ(CheckedButtons(), 1);
    }
}

TEST_F(RadioGroup, SetItemIndexChecksTheButtonAndMinusOneClearsAll) {
    group->SetItemIndex(1);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(SendMessageW(buttons[1], BM_GETCHECK, 0, 0), BST_CHECKED);
    group->SetItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(CheckedButtons(), 0);
    // Still one choice at a time afterwards.
    Click(0);
    Click(2);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(CheckedButtons(), 1);
    group->SetItemIndex(3);
    EXPECT_EQ(group->ItemIndex(), -1);
}

// The choice is remembered between questions; a message that reaches a
// button, from anyone, is seen by the next question.
TEST_F(RadioGroup, ItemIndexFollowsMessagesToTheButtonsFromElsewhere) {
    group->SetItemIndex(0);
    EXPECT_EQ(group->ItemIndex(), 0);
    SendMessageW(buttons[0], BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(buttons[2], BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(group->ItemIndex(), 2);
    SendMessageW(buttons[2], BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(group->ItemIndex(), -1);
    SendMessageW(buttons[1], BM_CLICK, 0, 0);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(CheckedButtons(), 1);
}

TEST_F(RadioGroup, ButtonsLieInOneColumnInsideTheGroupBelowItsCaption) {
    RECT groupArea;
    GetWindowRect(Hwnd(group), &groupArea);
    RECT previous{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        RECT button;
        GetWindowRect(buttons[i], &button);
        RECT inside;
        EXPECT_TRUE(IntersectRect(&inside, &groupArea, &button) && EqualRect(&inside, &button));
        if (i > 0) {
            EXPECT_EQ(button.left, previous.left);
            EXPECT_GE(button.top, previous.bottom);
        }
        previous = button;
    }
}

TEST_F(Win32ShownForm, RadioGroupIsOneTabStopAtItsChosenButton) {
    auto* before = Place<TEdit>(0, 0, 60, 21);
    before->SetTabOrder(0);
    auto* group = Place<TRadioGroup>(0, 30, 141, 97);
    for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
        group->Items().Add(item);
    group->SetItemIndex(1);
    group->SetTabOrder(1);
    auto* after = Place<TEdit>(0, 140, 60, 21);
    after->SetTabOrder(2);
    ShowActive();
    const std::vector<HWND> buttons = Buttons(group);
    ASSERT_EQ(buttons.size(), 3u);

    SetFocus(Hwnd(before));
    wintest::Key(VK_TAB);
    EXPECT_EQ(GetFocus(), buttons[1]);
    wintest::Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), buttons[2]);
    EXPECT_EQ(group->ItemIndex(), 2);
    wintest::Key(VK_DOWN); // round to the first
    EXPECT_EQ(GetFocus(), buttons[0]);
    EXPECT_EQ(group->ItemIndex(), 0);
    wintest::Key(VK_UP);
    EXPECT_EQ(group->ItemIndex(), 2);
    wintest::Key(VK_TAB);
    EXPECT_EQ(GetFocus(), Hwnd(after));
    // Back into the group, onto the button chosen now.
    wintest::Key(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), buttons[2]);
}

// Each of the four arrow keys moves the choice and the focus together, round
// the group: Down and Right on, Up and Left back.
namespace {

struct ArrowCase {
    const char* name;
    WORD key;
    int chosen[3]; // after each of three presses, from the first button
};

void PrintTo(const ArrowCase& row, std::ostream* out) {
    *out << row.name;
}

const ArrowCase ArrowCases[] = {
    {"Down", VK_DOWN, {1, 2, 0}},
    {"Right", VK_RIGHT, {1, 2, 0}},
    {"Up", VK_UP, {2, 1, 0}},
    {"Left", VK_LEFT, {2, 1, 0}},
};

class RadioGroupArrow : public RadioGroup, public ::testing::WithParamInterface<ArrowCase> {};

} // namespace

TEST_P(RadioGroupArrow, MovesTheChoiceRoundTheGroup) {
    Click(0);
    ASSERT_EQ(GetFocus(), buttons[0]);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        wintest::Key(GetParam().key);
        const int want = GetParam().chosen[press];
        EXPECT_EQ(group->ItemIndex(), want);
        EXPECT_EQ(GetFocus(), buttons[static_cast<std::size_t>(want)]);
        EXPECT_EQ(CheckedButtons(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(RadioGroup, RadioGroupArrow, ::testing::ValuesIn(ArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });
