#pragma once
// Editable drop-down list that completes typed text from its items.
//
// Completion: a typed character is appended to the text (to the text before
// the selection, if part of it is selected); when the result begins an item's
// text, the first such item is chosen at once, its text fills the field and
// the completed part is selected. Otherwise the character is typed as usual.
// Backspace deletes the selection or the character before the caret and
// completes nothing. Return adds no item.
//
// Whatever else changes the field's text (a character typed that completes
// nothing, Backspace, Delete, a paste, a cut, an undo), the item chosen is
// the one whose text the field then holds, exactly, and none when it holds
// no item's text: what the field shows is what counts.
//
// The wheel turns through the items only while the field has the keyboard
// focus: a pointer resting on it as the wheel turns changes nothing.

#include "platform/Control.h"
#include "platform/ShowingFlag.h"
#include "platform/Strings.h"

namespace platform {

class TComboBox : public TControl {
public:
    explicit TComboBox(TComponent* owner);
    std::string_view ClassName() const override { return "TComboBox"; }

    TStrings& Items() { return items_; }
    // -1 when no item is chosen.
    int ItemIndex() const { return itemIndex_; }
    // Chooses an item and shows its text; -1 chooses none and keeps the text.
    void SetItemIndex(int index);

    std::vector<TNativeWidget*> FocusWidgets() const override { return {Widget()}; }

protected:
    void ShowText(const String& text) override;

private:
    class View;
    void ItemsChanged();
    void UserChoseItem(int index);
    // The user changed the field's text by other means than choosing an
    // item: takes the text and chooses the item it names (see above).
    // Returns the item now chosen, -1 for none, for the widget to follow.
    int UserChangedText(const String& text);

    TStrings items_;
    int itemIndex_ = -1;
    TShowingFlag showing_;
};

} // namespace platform
