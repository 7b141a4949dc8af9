// TRadioGroup: ItemIndex follows a click on a button and SetItemIndex; -1 is none.

#include "ShownForm.h"

#include "platform/RadioGroup.h"

#include <QRadioButton>

using namespace platform;

namespace {

class RadioGroup : public ShownForm {
protected:
    void SetUp() override {
        group = Place<TRadioGroup>(0, 0, 141, 97);
        group->SetCaption("Система исчисления");
        for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
            group->Items().Add(item);
        ShowActive();
        buttons = group->Widget()->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 3);
    }

    void Click(int button) {
        QTest::mouseClick(buttons[button], Qt::LeftButton, {}, QPoint(6, buttons[button]->height() / 2));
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
        EXPECT_TRUE(group->Widget()->rect().contains(buttons[i]->geometry()));
        if (i > 0) {
            EXPECT_EQ(buttons[i]->x(), buttons[0]->x());
            EXPECT_GE(buttons[i]->y(), buttons[i - 1]->y() + buttons[i - 1]->height());
        }
    }
}
