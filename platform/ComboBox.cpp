#include "platform/ComboBox.h"

namespace platform {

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

} // namespace platform
