// TRadioGroup on Win32: ItemIndex follows any message to a button, from
// whoever sends it.

#include "../ShownForm.h"

#include "platform/RadioGroup.h"
#include "platform/win32/NativeWidget.h"

#include <vector>

using namespace platform;

namespace {

// The group's radio buttons, in the order of its items.
std::vector<HWND> Buttons(const TRadioGroup* group) {
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(win32::WindowOf(group), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            buttons.push_back(child);
    return buttons;
}

} // namespace

// The choice is remembered between questions; a message that reaches a
// button, from anyone, is seen by the next question.
TEST_F(ShownForm, RadioGroupItemIndexFollowsMessagesToTheButtonsFromElsewhere) {
    auto* group = Place<TRadioGroup>(10, 10, 141, 97);
    for (const char* item : {"Двоичная", "Десятичная", "Шестнад-чная"})
        group->Items().Add(item);
    ShowActive();
    const std::vector<HWND> buttons = Buttons(group);
    ASSERT_EQ(buttons.size(), 3u);

    group->SetItemIndex(0);
    EXPECT_EQ(group->ItemIndex(), 0);
    SendMessageW(buttons[0], BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(buttons[2], BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(group->ItemIndex(), 2);
    SendMessageW(buttons[2], BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(group->ItemIndex(), -1);
    SendMessageW(buttons[1], BM_CLICK, 0, 0);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(driver::ShownItemIndex(group), 1);
}
