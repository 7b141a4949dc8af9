/*
 * Turns a page control's pages round in both directions, and tells which children a control
 * currently shows.
 */
#include "platform/PageControl.h"

namespace platform {

void TPageControl::TurnPage(bool forward) {
    const int count = static_cast<int>(Controls().size());
    if (count == 0)
        return;
    // With 3 pages, going forward from 2 gives 0 and going back from 0 gives 2; adding count keeps
    // the sum from going negative before the %.
    SetTabIndex((TabIndex() + (forward ? 1 : -1) + count) % count);
}

bool ShowsChild(const TControl& control, const TControl& child) {
    // Any control other than a page control shows all of its children.
    if (!control.ClassNameIs("TPageControl"))
        return true;
    const int current = static_cast<const TPageControl&>(control).TabIndex();
    const std::vector<TControl*>& sheets = control.Controls();
    return current >= 0 && current < static_cast<int>(sheets.size()) &&
           sheets[static_cast<std::size_t>(current)] == &child;
}

} // namespace platform
