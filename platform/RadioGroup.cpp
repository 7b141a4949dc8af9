#include "platform/RadioGroup.h"

namespace platform {

// Each button is a stop of its own; the backend lets only the chosen one take Tab.
std::vector<TNativeWidget*> TRadioGroup::FocusWidgets() const {
    std::vector<TNativeWidget*> widgets;
    for (const TNativeWidgetPtr& button : buttons_)
        widgets.push_back(button.get());
    return widgets;
}

int TRadioGroup::MoveChoice(int from, int step) {
    const int count = static_cast<int>(buttons_.size());
    const int to = ((from + step) % count + count) % count;
    SetItemIndex(to);
    return to;
}

} // namespace platform
