#include "platform/Form.h"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

void CollectFocusWidgets(const TControl& control, std::vector<TNativeWidget*>& chain) {
    for (TNativeWidget* widget : control.FocusWidgets())
        chain.push_back(widget);
    std::vector<TControl*> children = control.Controls();
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        const auto rank = [](const TControl* c) {
            return c->TabOrder() < 0 ? INT_MAX : c->TabOrder();
        };
        return rank(a) < rank(b);
    });
    for (const TControl* child : children)
        CollectFocusWidgets(*child, chain);
}

} // namespace

std::vector<TNativeWidget*> TForm::TabSequence() const {
    std::vector<TNativeWidget*> chain;
    CollectFocusWidgets(*this, chain);
    return chain;
}

void TForm::FittingClientSize(int& width, int& height) const {
    width = height = 0;
    for (const TControl* control : Controls()) {
        width = std::max(width, control->Left() + control->Width());
        height = std::max(height, control->Top() + control->Height());
    }
}

} // namespace platform
