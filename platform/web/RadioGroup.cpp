/*
 * Backs a radio group with a "group" element holding one "radio" element per item. Each change of
 * the item list adds a button for the last item and lays the buttons out again. The new button
 * gets a listener that updates the Tab stop on a change and moves the choice on arrow keys. The
 * checked state lives only in the buttons themselves.
 */
#include "platform/RadioGroup.h"

#include "platform/web/NativeWidget.h"

namespace platform {

// The browser moves the choice with the arrow keys by itself; the group does
// it, so that all four keys move it round, as on the other backends.
TRadioGroup::TRadioGroup(TComponent* owner) : TControl(owner, web::Create("group")) {
    items_.OnChange([this] { ItemsChanged(); });
}

void TRadioGroup::ItemsChanged() {
    // The button's index is the count before it is pushed, and its listener captures that index.
    const int index = static_cast<int>(buttons_.size());
    TNativeWidgetPtr button = web::Create("radio");
    znk_join_group(button->id, web::IdOf(*this));
    znk_set_caption(button->id, items_[items_.Count() - 1].c_str());
    web::Listen(*button, "change keydown", [this, index](const web::TEvent& event) {
        if (event.type == web::TEventType::Change) {
            UpdateTabStop();
            return false;
        }
        // Keys with any modifier are left to the browser.
        if (event.type != web::TEventType::KeyDown || event.a != 0)
            return false;
        const String key = web::TextOf(event);
        int step = 0;
        if (key == "ArrowDown" || key == "ArrowRight")
            step = 1;
        else if (key == "ArrowUp" || key == "ArrowLeft")
            step = -1;
        if (step == 0)
            return false;
        // The handler focuses the button MoveChoice returns and then returns true, so the browser
        // does not move the choice itself.
        const int next = MoveChoice(index, step);
        znk_focus(buttons_[static_cast<std::size_t>(next)]->id, 0);
        FlushControls();
        return true;
    });
    buttons_.push_back(std::move(button));
    LayOutButtons();
    UpdateTabStop();
}

void TRadioGroup::SetTabStop(TNativeWidget& button, bool stop) {
    // Tab index 0 puts the button in the Tab order, while -1 leaves it out but still focusable.
    znk_set_tab_index(button.id, stop ? 0 : -1);
}

int TRadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (znk_checked(buttons_[i]->id))
            return static_cast<int>(i);
    // The result is -1 when no button is checked, as in an empty group.
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        znk_set_checked(buttons_[i]->id, static_cast<int>(i) == index ? 1 : 0);
    UpdateTabStop();
}

void TRadioGroup::ShowText(const String& text) {
    znk_set_caption(web::IdOf(*this), text.c_str());
}

// The group's field set draws its frame itself.
void TRadioGroup::PlaceFrame() {}

void TRadioGroup::PlaceButton(TNativeWidget& button, int left, int top, int width, int height) {
    znk_set_bounds(button.id, left, top, width, height);
}

} // namespace platform
