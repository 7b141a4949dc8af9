/*
 * Works out the order in which Tab moves the keyboard focus over a form, and handles the form's
 * own window events. The Tab sequence comes from a depth-first walk of the control tree, and
 * activation focus and FallbackStop filter it with IsTabStop. It also keeps state that the
 * backend's calls go through: the minimum client size, the function-key handlers, the last
 * reported client size, and whether the form has been activated yet.
 */
#include "platform/Form.h"

#include "platform/PageControl.h"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

void CollectFocusWidgets(const TControl& control, std::vector<TNativeWidget*>& chain) {
    for (TNativeWidget* widget : control.FocusWidgets())
        chain.push_back(widget);
    std::vector<TControl*> children = control.Controls();
    // Children with a negative TabOrder rank as INT_MAX and go last, and stable_sort keeps equal
    // ranks in the order Controls() lists them; for example, tab orders 2, -1, 0 are walked as 0,
    // 2, -1.
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        const auto rank = [](const TControl* c) {
            return c->TabOrder() < 0 ? INT_MAX : c->TabOrder();
        };
        return rank(a) < rank(b);
    });
    for (const TControl* child : children)
        CollectFocusWidgets(*child, chain);
}

// The shown page of every page control under `control`, outer ones first.
void CollectShownPages(const TControl& control, std::vector<const TControl*>& pages) {
    for (const TControl* child : control.Controls()) {
        // Only the page at TabIndex is collected and searched, and the walk does not look at the
        // other pages at all; a TabIndex of -1 or out of range adds nothing from this page
        // control.
        if (child->ClassNameIs("TPageControl")) {
            const int shown = static_cast<const TPageControl*>(child)->TabIndex();
            if (shown >= 0 && shown < static_cast<int>(child->Controls().size())) {
                const TControl* page = child->Controls()[static_cast<std::size_t>(shown)];
                pages.push_back(page);
                CollectShownPages(*page, pages);
            }
            continue;
        }
        CollectShownPages(*child, pages);
    }
}

} // namespace

std::vector<TNativeWidget*> TabSequenceOf(const TControl& root) {
    std::vector<TNativeWidget*> chain;
    CollectFocusWidgets(root, chain);
    return chain;
}

TForm::~TForm() = default;

void TForm::SetMinClientSize(int width, int height) {
    // A negative size becomes 0, which sets no limit.
    minClientWidth_ = std::max(width, 0);
    minClientHeight_ = std::max(height, 0);
}

void TForm::SetFunctionKey(int number, TNotifyEvent handler) {
    // Numbers outside 1 to 12, and 10, are ignored, because F10 stays with the system.
    if (number < 1 || number > static_cast<int>(functionKeys_.size()) || number == 10)
        return;
    // The backend is asked to watch the key only when its slot held no handler before, so
    // replacing a handler does not watch the same key twice.
    const bool watched = static_cast<bool>(functionKeys_[static_cast<std::size_t>(number - 1)]);
    functionKeys_[static_cast<std::size_t>(number - 1)] = std::move(handler);
    if (!watched)
        WatchFunctionKey(number);
}

void TForm::FunctionKey(int number) {
    if (number >= 1 && number <= static_cast<int>(functionKeys_.size()))
        Dispatch(functionKeys_[static_cast<std::size_t>(number - 1)], this);
}

void TForm::Resized() {
    // An auto-sized form keeps its size, so it never reports one.
    if (autoSize_)
        return;
    const int width = ClientWidth(), height = ClientHeight();
    // resizedWidth_ starts at -1, so the first report always fires OnResize; after that, only a
    // real change in size does.
    if (width == resizedWidth_ && height == resizedHeight_)
        return;
    resizedWidth_ = width;
    resizedHeight_ = height;
    Dispatch(OnResize, this);
}

void TForm::Activated() {
    // Only the first call does anything, so later activations neither move the focus nor fire
    // OnActivate again.
    if (activated_)
        return;
    activated_ = true;
    // The keyboard focus starts at the first control of the Tab sequence.
    if (!ControlHasFocus())
        if (const std::vector<TNativeWidget*> stops = TabStops(); !stops.empty())
            FocusAsTab(stops.front());
    Dispatch(OnActivate, this);
}

TNativeWidget* FirstTabStopIn(const TControl& control) {
    const std::vector<TNativeWidget*> chain = TabSequenceOf(control);
    const auto stop = std::find_if(chain.begin(), chain.end(), IsTabStop);
    return stop != chain.end() ? *stop : nullptr;
}

std::vector<TNativeWidget*> TForm::TabStops() const {
    std::vector<TNativeWidget*> stops = TabSequence();
    std::erase_if(stops, [](const TNativeWidget* widget) { return !IsTabStop(widget); });
    return stops;
}

TNativeWidget* TForm::FallbackStop() const {
    std::vector<const TControl*> pages;
    CollectShownPages(*this, pages);
    // The shown pages' widgets come first, outer pages before inner ones, followed by the whole
    // Tab sequence; a widget that appears in both is found at its first place.
    std::vector<TNativeWidget*> chain;
    for (const TControl* page : pages)
        CollectFocusWidgets(*page, chain);
    for (TNativeWidget* widget : TabSequence())
        chain.push_back(widget);
    const auto stop = std::find_if(chain.begin(), chain.end(), IsTabStop);
    return stop != chain.end() ? *stop : nullptr;
}

void TForm::FittingClientSize(int& width, int& height) const {
    // With no controls the result is 0 by 0; for example, controls at left 10 with width 50 and at
    // left 80 with width 20 give a width of 100.
    width = height = 0;
    for (const TControl* control : Controls()) {
        width = std::max(width, control->Left() + control->Width());
        height = std::max(height, control->Top() + control->Height());
    }
}

} // namespace platform
