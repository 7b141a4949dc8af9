#include "platform/ComboBox.h"

namespace platform {

void TComboBox::UserChoseItem(int index) {
    itemIndex_ = index;
    if (index >= 0)
        TakeUserText(items_[index]);
}

void TComboBox::UserEditedText(const String& text) {
    TakeUserText(text);
}

} // namespace platform
