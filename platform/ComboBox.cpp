/*
 * Keeps the chosen item and the field's text in step. Program calls go through SetItemIndex. The
 * widget's own edits go through UserChoseItem, UserChangedText and UserTyped, which set the model
 * with TakeUserText, so the next flush finds nothing to rewrite. Changes made only to show a
 * completion or a choice run inside showing_, and KeepingField puts the field back after the
 * widget picks an item.
 */
#include "platform/ComboBox.h"

#include "platform/EntryRule.h"

#include <algorithm>

namespace platform {

void TComboBox::SetItemIndex(int index) {
    // Any index outside the items, as 5 with three items, becomes -1: nothing is chosen and the
    // text stays.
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
    // The loop stops at the first match, so with duplicate item texts the lowest index is chosen.
    for (int item = 0; item < items_.Count() && itemIndex_ < 0; ++item)
        if (items_[item] == text)
            itemIndex_ = item;
    TakeUserText(text);
    return itemIndex_;
}

bool TComboBox::UserTyped(std::u16string_view typed) {
    const TField field = Field();
    // With a selection, only the text before it counts: "Moscow" with 2 to 6 selected and "n"
    // typed gives the base "Mon".
    std::u16string base = field.anchor != field.caret
                              ? field.text.substr(0, std::min(field.anchor, field.caret))
                              : field.text;
    base += typed;
    for (int item = 0; item < items_.Count(); ++item) {
        const std::u16string itemText = Utf16Of(items_[item]);
        if (!BeginsIgnoringCase(itemText, base))
            continue;
        showing_.During([&] {
            ReplaceFieldText(itemText);
            // The selection runs from the end of what was typed to the item's end, so the next
            // character types over the completed part.
            SetFieldSelection(base.size(), itemText.size());
            MarkWidgetItem(item);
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

namespace {

// White space as Unicode has it (all of it in the first plane).
bool IsWhiteSpace(char16_t unit) {
    return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0x85 || unit == 0xA0 ||
           unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 ||
           unit == 0x2029 || unit == 0x202F || unit == 0x205F || unit == 0x3000;
}

} // namespace

std::u16string TComboBox::PastedText(std::u16string_view pasted) {
    std::u16string line;
    for (std::size_t position = 0; position < pasted.size();) {
        const std::size_t space = SpaceBreakLength(pasted, position);
        // A CRLF pair becomes one space, not two.
        line += space ? u' ' : pasted[position];
        position += space ? space : 1;
    }
    const auto first = std::find_if_not(line.begin(), line.end(), IsWhiteSpace);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), IsWhiteSpace).base();
    // Text that is empty or all white space gives an empty string.
    return first < last ? std::u16string(first, last) : std::u16string();
}

void TComboBox::KeepingField(const std::function<void()>& change) {
    const TField before = Field();
    change();
    const TField after = Field();
    // SetFieldText empties the undo, so it runs only when the widget really changed the text.
    if (after.text != before.text)
        SetFieldText(before.text);
    if (after != before)
        SetFieldSelection(before.anchor, before.caret);
}

} // namespace platform
