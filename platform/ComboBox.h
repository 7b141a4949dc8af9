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
// no item's text: what the field shows is what counts. A paste or a drop
// puts in its text on one line, without the white space around it: "3" and a
// line break, copied from a line of code, is the item "3". An item chosen
// from typing or a paste is an edit of the field as any other, which undo
// takes back.
//
// The wheel turns through the items only while the field has the keyboard
// focus: a pointer resting on it as the wheel turns changes nothing.

#include "platform/Control.h"
#include "platform/ShowingFlag.h"
#include "platform/Strings.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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
    // The user typed `typed` into the field as it is now: completes it (see
    // above) and returns true, or returns false for the widget to type it.
    bool UserTyped(std::u16string_view typed);
    // Makes `index` the combo box's own current item, leaving the field as it is.
    void ChooseInWidget(int index);
    // What a paste or a drop of `pasted` puts into the field: its text with
    // each line break (CR, LF or CRLF) or tab a space, as in the entry, and
    // without the white space around it, which no item holds and the field
    // would show as nothing to see.
    static std::u16string PastedText(std::u16string_view pasted);

    // The field's text (UTF-16) and selection: from anchor to caret, in
    // units of the text; the two are one where nothing is selected.
    struct TField {
        std::u16string text;
        std::size_t anchor = 0, caret = 0;
        friend bool operator==(const TField&, const TField&) = default;
    };
    // The combo box rewrites its field, text and selection, whenever its
    // current item changes. The field belongs to the text model, which writes
    // it only when the text changes, so around such a change it is put back.
    void KeepingField(const std::function<void()>& change);

    // The backend's parts. The widget's own current item, -1 for none, and
    // choosing it, which may rewrite the field and lose its undo; marking it
    // for a field that already shows its text (for -1, one that shows no
    // item's), which leaves the field, its selection and its undo alone.
    // Reading and writing the field, without telling the model: setting its
    // text, which empties its undo, or replacing all of it as an edit of the
    // user's would, one step that undo takes back.
    int WidgetItemIndex() const;
    void SetWidgetItemIndex(int index);
    void MarkWidgetItem(int index);
    TField Field() const;
    void SetFieldText(std::u16string_view text);
    void ReplaceFieldText(std::u16string_view text);
    void SetFieldSelection(std::size_t anchor, std::size_t caret);
    // Whether `text` begins with `prefix`, letters compared as the toolkit
    // compares them when case does not count.
    static bool BeginsIgnoringCase(std::u16string_view text, std::u16string_view prefix);

    TStrings items_;
    int itemIndex_ = -1;
    TShowingFlag showing_;
};

} // namespace platform
