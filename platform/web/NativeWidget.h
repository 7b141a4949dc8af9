#pragma once
// The web backend's widget behind a control: an element of the page, by
// number, and what the control does with its events. Private to the web
// backend and its tests.

#include "platform/Control.h"
#include "platform/web/Dom.h"

#include <functional>

namespace platform {

struct TNativeWidget {
    int id = 0;
    bool owned = true; // false: a part of another element, which goes with it
    // The answer is whether the browser's own handling is to be stopped.
    std::function<bool(const web::TEvent&)> OnEvent;
};

namespace web {

// A new element of `kind` (as Dom.js names them), which the control owns.
TNativeWidgetPtr Create(const char* kind);
// A part of another control's element, which goes with that element.
TNativeWidgetPtr Borrow(int id);

inline int IdOf(const TNativeWidget* native) {
    return native ? native->id : 0;
}
inline int IdOf(const TControl& control) {
    return IdOf(control.Widget());
}
inline int IdOf(const TControl* control) {
    return control ? IdOf(*control) : 0;
}

// Asks for the element's events of these kinds (Dom.js: "click input ...").
void Listen(TNativeWidget& native, const char* kinds, std::function<bool(const TEvent&)> handler);

} // namespace web
} // namespace platform
