#include "platform/ComboBox.h"

#include "platform/EntryRule.h"

#include <algorithm>

namespace platform {

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= items_.Count())
        index = -1;
    itemIndex_ = index;
    if (index >= 0)
        SetText(items_[index]); // shown by the flush, like any text
    ChooseInWidget(index);
}

void TComboBox::UserChoseItem(int index) {
    itemIndex_ = index;
    if (index >= 0)
        TakeUserText(items_[index]);
}

int TComboBox::UserChangedText(const String& text) {
    itemIndex_ = -1;
    for (int item = 0; item < items_.Count() && itemIndex_ < 0; ++item)
        if (items_[item] == text)
            itemIndex_ = item;
    TakeUserText(text);
    return itemIndex_;
}

bool TComboBox::UserTyped(std::u16string_view typed) {
    const TField field = Field();
    std::u16string base = field.anchor != field.caret
                              ? field.text.substr(0, std::min(field.anchor, field.caret))
                              : field.text;
    base += typed;
    for (int item = 0; item < items_.Count(); ++item) {
        const std::u16string itemText = Utf16Of(items_[item]);
        if (!BeginsIgnoringCase(itemText, base))
            continue;
        showing_.During([&] {
            SetWidgetItemIndex(item);
            SetFieldText(itemText);
            SetFieldSelection(base.size(), itemText.size());
        });
        UserChoseItem(item);
        return true;
    }
    return false;
}

void TComboBox::ChooseInWidget(int index) {
    if (!WidgetAlive() || WidgetItemIndex() == index)
        return;
    showing_.During([&] { KeepingField([&] { SetWidgetItemIndex(index); }); });
}

void TComboBox::KeepingField(const std::function<void()>& change) {
    const TField before = Field();
    change();
    const TField after = Field();
    if (after.text != before.text)
        SetFieldText(before.text);
    if (after != before)
        SetFieldSelection(before.anchor, before.caret);
}

} // namespace platform
