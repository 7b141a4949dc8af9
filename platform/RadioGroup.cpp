#include "platform/RadioGroup.h"

#include <algorithm>

namespace platform {

namespace {
// Room for the caption above the first button, and the buttons' left inset.
constexpr int CaptionHeight = 14;
constexpr int ButtonInset = 8;
} // namespace

TRadioGroup::~TRadioGroup() = default;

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

void TRadioGroup::BoundsChanged() {
    TControl::BoundsChanged();
    LayOutButtons();
}

// The buttons share the height below the caption evenly, one row each.
void TRadioGroup::LayOutButtons() {
    if (!WidgetAlive())
        return;
    PlaceFrame();
    if (buttons_.empty())
        return;
    const int rows = static_cast<int>(buttons_.size());
    const int rowHeight = (Height() - CaptionHeight - 4) / rows;
    for (int row = 0; row < rows; ++row)
        PlaceButton(*buttons_[static_cast<std::size_t>(row)], ButtonInset,
                    CaptionHeight + row * rowHeight, Width() - 2 * ButtonInset, rowHeight);
}

// The group is one stop in the Tab sequence: its chosen button, or the first
// when none is chosen. The arrow keys move between the buttons.
void TRadioGroup::UpdateTabStop() {
    const int stop = std::max(ItemIndex(), 0);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        SetTabStop(*buttons_[i], static_cast<int>(i) == stop);
}

} // namespace platform
