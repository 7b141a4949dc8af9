#pragma once
// Editable drop-down list that completes typed text from its items.
//
// Completion: a typed character is appended to the text (to the text before
// the selection, if part of it is selected); when the result begins an item's
// text, the first such item is chosen at once, its text fills the field and
// the completed part is selected. Otherwise the character is typed as usual
// and no item is chosen. Backspace deletes the selection or the character
// before the caret and leaves no item chosen. Return adds no item.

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
    void UserEditedText(const String& text);

    TStrings items_;
    int itemIndex_ = -1;
    TShowingFlag showing_;
};

} // namespace platform
