#include "platform/ComboBox.h"

#include "platform/EntryRule.h"
#include "platform/web/NativeWidget.h"

#include <algorithm>

namespace platform {

namespace {

// Case as the page compares it for the items this program has: Latin and
// Russian letters.
char16_t Lower(char16_t unit) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'А' && unit <= u'Я'))
        return static_cast<char16_t>(unit + 0x20);
    if (unit == u'Ё')
        return u'ё';
    return unit;
}

} // namespace

// The field and its list; the completion and the choice by the arrow keys
// are done here, key by key, as the other backends do.
class TComboBox::View {
public:
    static bool Handle(TComboBox& owner, const web::TEvent& event) {
        if (owner.showing_)
            return false;
        switch (event.type) {
        case web::TEventType::BeforeInput:
            if (event.a == 0)
                return owner.UserTyped(Utf16Of(web::TextOf(event)));
            if (event.a == 4) {
                // A paste or a drop puts in its text on one line, trimmed.
                owner.showing_.During([&] {
                    znk_insert_text(web::IdOf(owner),
                                    Utf8Of(PastedText(Utf16Of(web::TextOf(event)))).c_str());
                });
                Follow(owner, owner.UserChangedText(web::ValueOf(web::IdOf(owner))));
                return true;
            }
            return false;
        case web::TEventType::Input:
            Follow(owner, owner.UserChangedText(web::ValueOf(web::IdOf(owner))));
            return false;
        case web::TEventType::KeyDown:
            return Key(owner, web::TextOf(event), event.a);
        case web::TEventType::Wheel:
            // Only with the focus: a pointer that rests on the field as the
            // wheel scrolls the page changes nothing.
            if (!owner.Focused())
                return false;
            Step(owner, event.a > 0 ? -1 : 1);
            return true;
        case web::TEventType::ItemChosen:
            if (event.a >= 0 && event.a < owner.items_.Count())
                Choose(owner, event.a);
            return false;
        default:
            return false;
        }
    }

private:
    // Alt+Down and Alt+Up drop the list and take it up, as on Windows;
    // Escape takes it up too.
    static bool Key(TComboBox& owner, const String& key, int modifiers) {
        if (key == "Enter")
            return true;
        if (modifiers == web::modifiers::Alt && (key == "ArrowDown" || key == "ArrowUp")) {
            znk_drop_list(web::IdOf(owner), key == "ArrowDown" ? 1 : 0);
            return true;
        }
        if (key == "Escape") {
            znk_drop_list(web::IdOf(owner), 0);
            return false;
        }
        if (modifiers != 0 || (key != "ArrowDown" && key != "ArrowUp"))
            return false;
        Step(owner, key == "ArrowDown" ? 1 : -1);
        return true;
    }

    // The next item down the list or up, from none the first.
    static void Step(TComboBox& owner, int by) {
        const int count = owner.items_.Count();
        if (count == 0)
            return;
        const int from = owner.ItemIndex();
        const int to = from < 0 ? 0 : std::clamp(from + by, 0, count - 1);
        if (to != from)
            Choose(owner, to);
    }

    // The item's text fills the field, selected, as one step to undo.
    static void Choose(TComboBox& owner, int index) {
        const std::u16string text = Utf16Of(owner.items_[index]);
        owner.showing_.During([&] {
            owner.ReplaceFieldText(text);
            owner.SetFieldSelection(0, text.size());
            owner.MarkWidgetItem(index);
        });
        owner.UserChoseItem(index);
    }

    static void Follow(TComboBox& owner, int index) {
        owner.showing_.During([&] { owner.MarkWidgetItem(index); });
    }
};

TComboBox::TComboBox(TComponent* owner) : TControl(owner, web::Create("combo")) {
    items_.OnChange([this] { ItemsChanged(); });
    web::Listen(*Widget(), "beforeinput input keydown wheel",
                [this](const web::TEvent& event) { return View::Handle(*this, event); });
}

void TComboBox::ItemsChanged() {
    showing_.During([&] {
        KeepingField([&] {
            znk_add_item(web::IdOf(*this), items_[items_.Count() - 1].c_str());
            SetWidgetItemIndex(itemIndex_);
        });
    });
}

void TComboBox::ShowText(const String& text) {
    showing_.During([&] { znk_set_value(web::IdOf(*this), text.c_str()); });
}

int TComboBox::WidgetItemIndex() const {
    return znk_number(web::IdOf(*this));
}

// As a native combo box does, choosing an item shows its text in the field.
void TComboBox::SetWidgetItemIndex(int index) {
    znk_set_number(web::IdOf(*this), index);
    if (index >= 0 && index < items_.Count())
        znk_set_value(web::IdOf(*this), items_[index].c_str());
}

void TComboBox::MarkWidgetItem(int index) {
    if (index >= 0)
        znk_set_number(web::IdOf(*this), index);
}

TComboBox::TField TComboBox::Field() const {
    int start = 0, end = 0, backward = 0;
    znk_selection(web::IdOf(*this), &start, &end, &backward);
    const auto first = static_cast<std::size_t>(start), last = static_cast<std::size_t>(end);
    std::u16string text = Utf16Of(web::ValueOf(web::IdOf(*this)));
    return backward ? TField{std::move(text), last, first} : TField{std::move(text), first, last};
}

void TComboBox::SetFieldText(std::u16string_view text) {
    znk_set_value(web::IdOf(*this), Utf8Of(text).c_str());
}

void TComboBox::ReplaceFieldText(std::u16string_view text) {
    const int id = web::IdOf(*this);
    znk_set_selection(id, 0, static_cast<int>(Utf16Of(web::ValueOf(id)).size()));
    znk_insert_text(id, Utf8Of(text).c_str());
}

void TComboBox::SetFieldSelection(std::size_t anchor, std::size_t caret) {
    znk_set_selection(web::IdOf(*this), static_cast<int>(anchor), static_cast<int>(caret));
}

bool TComboBox::BeginsIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i]))
            return false;
    return true;
}

} // namespace platform
