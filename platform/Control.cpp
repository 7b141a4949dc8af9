#include "platform/Control.h"

#include "platform/QtText.h"

#include <QFont>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

std::vector<TControl*>& LiveControls() {
    static std::vector<TControl*> controls;
    return controls;
}

} // namespace

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {
    LiveControls().push_back(this);
    QObject::connect(widget_, &QObject::destroyed, [this] { widget_ = nullptr; });
}

TControl::~TControl() {
    std::erase(LiveControls(), this);
    if (parent_)
        std::erase(parent_->children_, this);
    for (TControl* child : children_)
        child->parent_ = nullptr;
    delete widget_;
}

void TControl::SetParent(TControl* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (widget_)
        widget_->setParent(parent_ ? parent_->ClientWidget() : nullptr);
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

void TControl::BoundsChanged() {
    if (widget_)
        widget_->setGeometry(left_, top_, width_, height_);
}

bool TControl::Enabled() const { return widget_ && widget_->isEnabled(); }

void TControl::SetEnabled(bool enabled) {
    if (widget_)
        widget_->setEnabled(enabled);
}

void TControl::SetHint(const String& hint) {
    hint_ = hint;
    if (widget_)
        widget_->setToolTip(showHint_ ? ToQString(hint_) : QString());
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    SetHint(hint_);
}

void TControl::SetFont(const TFont& font) {
    if (!widget_)
        return;
    QFont qfont(ToQString(font.Name));
    qfont.setPixelSize(-font.Height);
    qfont.setBold(font.Bold);
    widget_->setFont(qfont);
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    widget_->setPalette(palette);
}

TPoint TControl::ScreenToClient(TPoint screen) const {
    if (!widget_)
        return screen;
    const QPoint local = widget_->mapFromGlobal(QPoint(screen.X, screen.Y));
    return {local.x(), local.y()};
}

void TControl::Flush() {
    if (text_ == shown_)
        return;
    shown_ = text_;
    if (widget_)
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
    FlushControls();
}

} // namespace platform
