#include "platform/Control.h"

#include "platform/web/Fonts.h"
#include "platform/web/NativeWidget.h"

namespace platform {

using web::IdOf;

// An element goes with its parent's, the control staying.
bool TControl::WidgetAlive() const {
    return IdOf(*this) != 0 && znk_exists(IdOf(*this)) != 0;
}

void TControl::ReparentWidget() {
    znk_set_parent(IdOf(*this), IdOf(parent_));
}

void TControl::BoundsChanged() {
    znk_set_bounds(IdOf(*this), left_, top_, width_, height_);
}

bool TControl::Focused() const {
    return znk_has_focus(IdOf(*this)) != 0;
}

bool TControl::Enabled() const {
    return znk_enabled(IdOf(*this)) != 0;
}

void TControl::SetEnabled(bool enabled) {
    znk_set_enabled(IdOf(*this), enabled ? 1 : 0);
}

void TControl::HintChanged() {
    znk_set_title(IdOf(*this), showHint_ ? hint_.c_str() : "");
}

void TControl::SetFont(const TFont& font) {
    znk_set_font(IdOf(*this), font.Name.c_str(), web::SubstituteOf(font.Name).c_str(), -font.Height,
                 font.Bold ? 1 : 0, font.Color);
}

// The page's coordinates stand for the screen's: the page is the browser's screen.
TPoint TControl::ScreenToClient(TPoint screen) const {
    return {screen.X - znk_client_left(IdOf(*this)), screen.Y - znk_client_top(IdOf(*this))};
}

} // namespace platform
