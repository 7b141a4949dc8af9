#include "platform/PageControl.h"

#include "platform/Form.h"
#include "platform/web/NativeWidget.h"

#include <vector>

namespace platform {

struct TPageControl::Parts {
    TNativeWidgetPtr tabBar; // the strip of tabs, the page control's Tab stop
    int shown = -1;
};

// The browser keeps Ctrl+Tab and Ctrl+Page Down/Up for its own tabs where it
// has them; the strip takes the arrow keys, as a tab control does, and the
// page control the rest where the page gets them.
TPageControl::TPageControl(TComponent* owner)
    : TControl(owner, web::Create("pages")), parts_(std::make_unique<Parts>()) {
    parts_->tabBar = web::Borrow(znk_create("tabs"));
    web::Listen(*Widget(), "keydown", [this](const web::TEvent& event) {
        const String key = web::TextOf(event);
        const bool ctrl = (event.a & ~web::modifiers::Shift) == web::modifiers::Ctrl;
        if (ctrl && (key == "PageDown" || key == "PageUp")) {
            TurnPage(key == "PageDown");
            return true;
        }
        if (ctrl && key == "Tab") {
            TurnPage(!(event.a & web::modifiers::Shift));
            return true;
        }
        return false;
    });
    web::Listen(*parts_->tabBar, "keydown", [this](const web::TEvent& event) {
        const String key = web::TextOf(event);
        if (event.a != 0 || (key != "ArrowLeft" && key != "ArrowRight"))
            return false;
        const int count = static_cast<int>(Controls().size());
        const int next = TabIndex() + (key == "ArrowRight" ? 1 : -1);
        if (next >= 0 && next < count)
            SetTabIndex(next);
        return true;
    });
    // A press on a tab turns to its page; the strip takes the focus, as a tab control does.
    Widget()->OnEvent = [this, keys = Widget()->OnEvent](const web::TEvent& event) {
        if (event.type != web::TEventType::TabPressed)
            return keys(event);
        SetTabIndex(event.a);
        znk_focus(parts_->tabBar->id, 0);
        FlushControls();
        return false;
    };
}

TPageControl::~TPageControl() = default;

int TPageControl::TabIndex() const {
    return parts_->shown;
}

// The browser leaves the focus on a field it hides, where keys still reach
// it: a page turned away from with the focus on it gives the focus to the
// page now shown, to its first Tab stop or else to the page itself, as Qt
// does (the page takes it without being a Tab stop).
void TPageControl::SetTabIndex(int index) {
    const std::vector<TControl*> sheets = Controls();
    if (index < 0 || index >= static_cast<int>(sheets.size()))
        index = -1;
    const int was = parts_->shown;
    const bool focusLeaves = was >= 0 && was != index && was < static_cast<int>(sheets.size()) &&
                             znk_has_focus(web::IdOf(sheets[static_cast<std::size_t>(was)]));
    parts_->shown = index;
    znk_show_page(web::IdOf(*this), index);
    if (!focusLeaves)
        return;
    if (index < 0) {
        znk_focus(parts_->tabBar->id, 0);
        return;
    }
    const TControl& shown = *sheets[static_cast<std::size_t>(index)];
    if (TNativeWidget* stop = FirstTabStopIn(shown)) {
        FocusAsTab(stop);
        return;
    }
    znk_set_tab_index(web::IdOf(shown), -1);
    znk_focus(web::IdOf(shown), 0);
}

std::vector<TNativeWidget*> TPageControl::FocusWidgets() const {
    return {parts_->tabBar.get()};
}

} // namespace platform
