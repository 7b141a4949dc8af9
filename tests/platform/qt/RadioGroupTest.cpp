// TRadioGroup: ItemIndex follows a click on a button and SetItemIndex; -1 is none.

#include "QtShownForm.h"

#include "platform/Edit.h"
#include "platform/RadioGroup.h"
#include "platform/qt/NativeWidget.h"

#include <QApplication>
#include <QRadioButton>

using platform::qt::WidgetOf;

using namespace platform;

namespace {

class RadioGroup : public QtShownForm {
protected:
    void SetUp() override {
        group = Place<TRadioGroup>(0, 0, 141, 97);
        group->SetCaption("Система исчисления");
        for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
            group->Items().Add(item);
        ShowActive();
        buttons = WidgetOf(group)->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 3);
    }

    void Click(int button) {
        QTest::mouseClick(buttons[button], Qt::LeftButton, {},
                          QPoint(6, buttons[button]->height() / 2));
    }

    int CheckedButtons() const {
        int checked = 0;
        for (QRadioButton* button : buttons)
            checked += button->isChecked() ? 1 : 0;
        return checked;
    }

    TRadioGroup* group = nullptr;
    QList<QRadioButton*> buttons;
};

} // namespace

TEST_F(RadioGroup, NoItemChosenAtFirst) {
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(buttons[0]->text(), "Двоичная");
    EXPECT_EQ(buttons[2]->text(), "Шестнад-чная");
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
    EXPECT_TRUE(buttons[1]->isChecked());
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

TEST_F(RadioGroup, ButtonsLieInOneColumnInsideTheGroup) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(WidgetOf(group)->rect().contains(buttons[i]->geometry()));
        if (i > 0) {
            EXPECT_EQ(buttons[i]->x(), buttons[0]->x());
            EXPECT_GE(buttons[i]->y(), buttons[i - 1]->y() + buttons[i - 1]->height());
        }
    }
}

// As one stop in the Tab sequence: Tab lands on the chosen button, the next
// Tab leaves the group, and the arrow keys move the choice within it.
TEST_F(QtShownForm, RadioGroupIsOneTabStopAtItsChosenButton) {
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
    const QList<QRadioButton*> buttons = WidgetOf(group)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);

    WidgetOf(before)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), buttons[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), buttons[2]);
    EXPECT_EQ(group->ItemIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(after));
    // Back into the group, onto the button chosen now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), buttons[2]);
}

// Each of the four arrow keys moves the choice and the focus together, round
// the group: Down and Right on, Up and Left back.
namespace {

struct ArrowCase {
    const char* name;
    Qt::Key key;
    int chosen[3]; // after each of three presses, from the first button
};

void PrintTo(const ArrowCase& row, std::ostream* out) {
    *out << row.name;
}

const ArrowCase ArrowCases[] = {
    {"Down", Qt::Key_Down, {1, 2, 0}},
    {"Right", Qt::Key_Right, {1, 2, 0}},
    {"Up", Qt::Key_Up, {2, 1, 0}},
    {"Left", Qt::Key_Left, {2, 1, 0}},
};

class RadioGroupArrow : public RadioGroup, public ::testing::WithParamInterface<ArrowCase> {};

} // namespace

TEST_P(RadioGroupArrow, MovesTheChoiceRoundTheGroup) {
    Click(0);
    ASSERT_EQ(QApplication::focusWidget(), buttons[0]);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        QTest::keyClick(QApplication::focusWidget(), GetParam().key);
        const int want = GetParam().chosen[press];
        EXPECT_EQ(group->ItemIndex(), want);
        EXPECT_EQ(QApplication::focusWidget(), buttons[want]);
        EXPECT_EQ(CheckedButtons(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(RadioGroup, RadioGroupArrow, ::testing::ValuesIn(ArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });
