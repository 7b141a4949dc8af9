/*
 * Backs a memo with a page text area. Typing reaches the control through an input listener, while
 * style, selection, scroll and value calls go straight to the element.
 */
#include "platform/Memo.h"

#include "platform/web/NativeWidget.h"

namespace platform {

TMemo::TMemo(TComponent* owner) : TControl(owner, web::Create("memo")) {
    web::Listen(*Widget(), "input", [this](const web::TEvent& event) {
        // Input that arrives while showing_ is set is not handed to TakeUserText.
        if (!showing_)
            TakeUserText(web::TextOf(event));
        // Returning false never stops the browser's own handling of the input.
        return false;
    });
}

void TMemo::SetWordWrap(bool wrap) {
    znk_set_style(web::IdOf(*this), "white-space", wrap ? "pre-wrap" : "pre");
}

void TMemo::ShowScrollBars(bool vertical, bool horizontal) {
    znk_set_style(web::IdOf(*this), "overflow-y", vertical ? "scroll" : "hidden");
    znk_set_style(web::IdOf(*this), "overflow-x", horizontal ? "scroll" : "hidden");
}

// A text area scrolls by pixels both ways.
TMemo::TPlace TMemo::Place() const {
    int start = 0, end = 0, backward = 0, down = 0, right = 0;
    znk_selection(web::IdOf(*this), &start, &end, &backward);
    znk_scroll(web::IdOf(*this), &down, &right);
    const auto first = static_cast<std::size_t>(start), last = static_cast<std::size_t>(end);
    // A backward selection puts the end offset first, so start 3, end 7 backward gives {7, 3,
    // down, right}.
    return backward ? TPlace{last, first, down, right} : TPlace{first, last, down, right};
}

// The text area cuts the selection to its text itself.
void TMemo::SetPlace(const TPlace& place) {
    znk_set_selection(web::IdOf(*this), static_cast<int>(place.anchor),
                      static_cast<int>(place.caret));
    // Scroll is set after the selection, so moving the selection cannot shift the requested
    // scroll.
    znk_set_scroll(web::IdOf(*this), place.down, place.right);
}

void TMemo::WriteText(const String& text) {
    znk_set_value(web::IdOf(*this), text.c_str());
}

} // namespace platform
