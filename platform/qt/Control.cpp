/*
 * Qt side of TControl. Each control holds a TNativeWidget record whose QWidget may not exist yet.
 * Setters store the enabled state and font in that record and also apply them to the widget once
 * it exists. Queries read the widget when there is one and otherwise fall back to the record or a
 * default. Reparenting moves a made widget, and shows the control when its new parent already
 * shows its controls.
 */
#include "platform/Control.h"

#include "platform/PageControl.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace platform {

using qt::WidgetOf;

void qt::ShowFont(QWidget& widget, const TFont& font) {
    QFont qfont(FaceToDrawIn(font.Name));
    // The stored height is negated, so a font Height of -13 asks Qt for 13 pixels.
    qfont.setPixelSize(-font.Height);
    qfont.setBold(font.Bold);
    widget.setFont(qfont);
    QPalette palette = widget.palette();
    // Both roles are set so that captions (WindowText) and typed text (Text) take the font's
    // colour.
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    widget.setPalette(palette);
}

void TNativeWidgetDeleter::operator()(TNativeWidget* native) const {
    // A widget the record does not own is left alone; only the record itself is freed.
    if (native->owned)
        delete native->widget.data();
    delete native;
}

bool TControl::WidgetAlive() const {
    return WidgetOf(*this) != nullptr;
}

// A widget made moves into its new parent's; one to be made is made once
// its parent shows it.
void TControl::ReparentWidget() {
    TNativeWidget* native = Widget();
    if (!native)
        return;
    if (QWidget* widget = native->widget)
        widget->setParent(WidgetOf(parent_));
    const TNativeWidget* parent = parent_ ? parent_->Widget() : nullptr;
    if (parent && parent->controlsShown && ShowsChild(*parent_, *this))
        qt::ShowControls(*this);
}

void TControl::BoundsChanged() {
    if (QWidget* widget = WidgetOf(*this))
        widget->setGeometry(left_, top_, width_, height_);
}

bool TControl::Focused() const {
    const QWidget* widget = WidgetOf(*this);
    const QWidget* focus = QApplication::focusWidget();
    // This is true also when the focus is on a child widget, such as the field inside a combo box.
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

bool TControl::Enabled() const {
    const TNativeWidget* native = Widget();
    if (const QWidget* widget = WidgetOf(native))
        return widget->isEnabled();
    // Before the widget is made, the stored flag answers; with no record at all, the result is
    // false.
    return native && native->enabled;
}

void TControl::SetEnabled(bool enabled) {
    TNativeWidget* native = Widget();
    if (!native)
        return;
    native->enabled = enabled;
    if (QWidget* widget = native->widget)
        widget->setEnabled(enabled);
}

void TControl::HintChanged() {
    if (QWidget* widget = WidgetOf(*this))
        widget->setToolTip(ToQString(ShownHint()));
}

// Kept for the widget until it is made; the controls on this one that take
// its font take it from their parent's widget as Qt passes fonts on.
void TControl::SetFont(const TFont& font) {
    TNativeWidget* native = Widget();
    if (!native)
        return;
    native->font = font;
    if (QWidget* widget = native->widget)
        qt::ShowFont(*widget, font);
}

TPoint TControl::ScreenToClient(TPoint screen) const {
    const QWidget* widget = WidgetOf(*this);
    // Without a widget, the point comes back unchanged.
    if (!widget)
        return screen;
    const QPoint local = widget->mapFromGlobal(QPoint(screen.X, screen.Y));
    return {local.x(), local.y()};
}

} // namespace platform
