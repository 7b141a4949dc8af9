/*
 * Every constructed control joins a process-wide list, so FlushControls can reach each one.
 * Destruction removes it from that list and unlinks it from its parent and children.
 */
#include "platform/Control.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<TControl*>& LiveControls() {
    static std::vector<TControl*> controls;
    return controls;
}

} // namespace

TControl::TControl(TComponent* owner, TNativeWidgetPtr widget)
    : TComponent(owner), widget_(std::move(widget)) {
    LiveControls().push_back(this);
}

TControl::~TControl() {
    std::erase(LiveControls(), this);
    if (parent_)
        std::erase(parent_->children_, this);
    // Children are only unlinked, not destroyed: ownership, not parenthood, decides destruction.
    for (TControl* child : children_)
        child->parent_ = nullptr;
}

void TControl::SetParent(TControl* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    // The widget moves before the hooks run, so ParentChanged and BoundsChanged see it in its new
    // parent.
    ReparentWidget();
    ParentChanged();
    BoundsChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
}

void TControl::SetHint(const String& hint) {
    hint_ = hint;
    HintChanged();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    HintChanged();
}

void TControl::Flush() {
    if (text_ == shown_)
        return;
    // shown_ records what the widget last got, and it changes even while the widget is gone.
    shown_ = text_;
    if (WidgetAlive())
        ShowText(text_);
}

void FlushControls() {
    for (TControl* control : LiveControls())
        control->Flush();
}

void Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    handler(sender);
    // The flush comes after the handler, so all of the handler's text writes reach the widgets in
    // one step.
    FlushControls();
}

} // namespace platform
