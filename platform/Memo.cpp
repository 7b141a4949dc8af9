/*
 * Turns a scroll style into the two scroll-bar switches, and shows new text by saving the user's
 * selection and scroll place, writing, then restoring them.
 */
#include "platform/Memo.h"

namespace platform {

void TMemo::SetScrollBars(TScrollStyle style) {
    ShowScrollBars(style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth,
                   style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth);
}

void TMemo::ShowText(const String& text) {
    showing_.During([&] {
        const TPlace place = Place();
        WriteText(text);
        SetPlace(place);
    });
}

} // namespace platform
