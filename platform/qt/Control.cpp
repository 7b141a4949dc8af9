#include "platform/Control.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace platform {

using qt::WidgetOf;

void TNativeWidgetDeleter::operator()(TNativeWidget* native) const {
    if (native->owned)
        delete native->widget.data();
    delete native;
}

bool TControl::WidgetAlive() const {
    return WidgetOf(*this) != nullptr;
}

void TControl::ReparentWidget() {
    if (QWidget* widget = WidgetOf(*this))
        widget->setParent(WidgetOf(parent_));
}

void TControl::BoundsChanged() {
    if (QWidget* widget = WidgetOf(*this))
        widget->setGeometry(left_, top_, width_, height_);
}

bool TControl::Focused() const {
    const QWidget* widget = WidgetOf(*this);
    const QWidget* focus = QApplication::focusWidget();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

bool TControl::Enabled() const {
    const QWidget* widget = WidgetOf(*this);
    return widget && widget->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
    if (QWidget* widget = WidgetOf(*this))
        widget->setEnabled(enabled);
}

void TControl::HintChanged() {
    if (QWidget* widget = WidgetOf(*this))
        widget->setToolTip(showHint_ ? ToQString(hint_) : QString());
}

void TControl::SetFont(const TFont& font) {
    QWidget* widget = WidgetOf(*this);
    if (!widget)
        return;
    QFont qfont(qt::FaceToDrawIn(font.Name));
    qfont.setPixelSize(-font.Height);
    qfont.setBold(font.Bold);
    widget->setFont(qfont);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    widget->setPalette(palette);
}

TPoint TControl::ScreenToClient(TPoint screen) const {
    const QWidget* widget = WidgetOf(*this);
    if (!widget)
        return screen;
    const QPoint local = widget->mapFromGlobal(QPoint(screen.X, screen.Y));
    return {local.x(), local.y()};
}

} // namespace platform
