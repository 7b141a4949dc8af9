// TRadioGroup: ItemIndex follows a click on a button and SetItemIndex; -1 is
// none; as a Tab stop the group is one stop, and the arrow keys move within it.

#include "ShownForm.h"

#include "platform/Edit.h"
#include "platform/RadioGroup.h"

#include <string>
#include <vector>

using namespace platform;
using driver::Key;

namespace {

class RadioGroup : public ShownForm {
protected:
    void SetUp() override {
        group = Place<TRadioGroup>(10, 10, 141, 97);
        group->SetCaption("Система исчисления");
        for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
            group->Items().Add(item);
        ShowActive();
        ASSERT_EQ(driver::ShownItems(group).size(), 3u);
    }

    TRadioGroup* group = nullptr;
};

} // namespace

TEST_F(RadioGroup, NoItemChosenAtFirst) {
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(driver::ShownItems(group),
              (std::vector<std::string>{"Двоичная", "Десятичная", "Шестнад-чная"}));
    EXPECT_EQ(driver::ShownItemIndex(group), -1) << "no button checked";
}

TEST_F(RadioGroup, ClickingAButtonChoosesItsItem) {
    for (int item : {2, 0, 1}) {
        SCOPED_TRACE(item);
        driver::ClickButton(group, item);
        EXPECT_EQ(group->ItemIndex(), item);
        EXPECT_EQ(driver::ShownItemIndex(group), item);
    }
}

TEST_F(RadioGroup, SetItemIndexChecksTheButtonAndMinusOneClearsAll) {
    group->SetItemIndex(1);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(driver::ShownItemIndex(group), 1);
    group->SetItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(driver::ShownItemIndex(group), -1);
    // Still one choice at a time afterwards.
    driver::ClickButton(group, 0);
    driver::ClickButton(group, 2);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(driver::ShownItemIndex(group), 2);
    group->SetItemIndex(3);
    EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(RadioGroup, ButtonsLieInOneColumnInsideTheGroup) {
    const driver::TBounds area = driver::ShownBounds(group);
    driver::TBounds previous;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const driver::TBounds button = driver::ShownItemBounds(group, i);
        EXPECT_GT(button.width, 0);
        EXPECT_GT(button.height, 0);
        EXPECT_GE(button.left, 0);
        EXPECT_GE(button.top, 0);
        EXPECT_LE(button.left + button.width, area.width);
        EXPECT_LE(button.top + button.height, area.height);
        if (i > 0) {
            EXPECT_EQ(button.left, previous.left);
            EXPECT_GE(button.top, previous.top + previous.height);
        }
        previous = button;
    }
}

// As one stop in the Tab sequence: Tab lands on the chosen button, the next
// Tab leaves the group, and the arrow keys move the choice within it.
TEST_F(ShownForm, RadioGroupIsOneTabStopAtItsChosenButton) {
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
    ASSERT_EQ(driver::ShownItems(group).size(), 3u);

    driver::FocusAsTab(before);
    driver::PressKey(Key::Tab);
    EXPECT_EQ(driver::FocusedItem(group), 1);
    driver::PressKey(Key::Down);
    EXPECT_EQ(driver::FocusedItem(group), 2);
    EXPECT_EQ(group->ItemIndex(), 2);
    driver::PressKey(Key::Down); // round to the first
    EXPECT_EQ(driver::FocusedItem(group), 0);
    EXPECT_EQ(group->ItemIndex(), 0);
    driver::PressKey(Key::Up);
    EXPECT_EQ(group->ItemIndex(), 2);
    driver::PressKey(Key::Tab);
    EXPECT_TRUE(driver::HasFocus(after));
    // Back into the group, onto the button chosen now.
    driver::PressKey(Key::Tab, driver::Shift);
    EXPECT_EQ(driver::FocusedItem(group), 2);
}

// Each of the four arrow keys moves the choice and the focus together, round
// the group: Down and Right on, Up and Left back.
namespace {

struct ArrowCase {
    const char* name;
    Key key;
    int chosen[3]; // after each of three presses, from the first button
};

void PrintTo(const ArrowCase& row, std::ostream* out) {
    *out << row.name;
}

const ArrowCase ArrowCases[] = {
    {"Down", Key::Down, {1, 2, 0}},
    {"Right", Key::Right, {1, 2, 0}},
    {"Up", Key::Up, {2, 1, 0}},
    {"Left", Key::Left, {2, 1, 0}},
};

class RadioGroupArrow : public RadioGroup, public ::testing::WithParamInterface<ArrowCase> {};

} // namespace

TEST_P(RadioGroupArrow, MovesTheChoiceRoundTheGroup) {
    driver::ClickButton(group, 0);
    ASSERT_EQ(driver::FocusedItem(group), 0);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        driver::PressKey(GetParam().key);
        const int want = GetParam().chosen[press];
        EXPECT_EQ(group->ItemIndex(), want);
        EXPECT_EQ(driver::FocusedItem(group), want);
        EXPECT_EQ(driver::ShownItemIndex(group), want);
    }
}

INSTANTIATE_TEST_SUITE_P(RadioGroup, RadioGroupArrow, ::testing::ValuesIn(ArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });
