#pragma once
// The Qt backend's widget behind a control. Private to the Qt backend and its tests.

#include "platform/Control.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// A control's own widget is made when it is first shown: the controls of a
// page when the page is first shown, those of any other control as they are
// placed on it. Until then the widget keeps here what it is to be made with,
// and the control the rest of its state in itself; a widget made once is
// never made again. Qt may destroy a widget before its control (a parent
// widget deletes its children), so the pointer empties itself when the widget goes.
struct TNativeWidget {
    QPointer<QWidget> widget;
    bool owned = true; // false: a part of another widget, which destroys it
    // How the widget is made, in its parent's: made there, it takes its
    // parent's font and palette before its own class is set up, rather than
    // set up with the defaults first and then told of each change. Empty once
    // the widget is made, or for a widget made at once.
    std::function<QWidget*(QWidget* parent)> make;
    // Once the widget is made and placed, with its font, hint and enabled
    // state, before its text: gives it the rest of what the control kept
    // (items, choice, read-only...), in the order of the control's layers.
    std::vector<std::function<void()>> onMade;
    // The controls on this one that it shows have their widgets, and get
    // them as they are placed on it.
    bool controlsShown = false;
    bool enabled = true;
    std::optional<TFont> font;
    // A field's, and a multi-line field's.
    bool readOnly = false;
    bool wordWrap = true;
    Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy horizontalScrollBar = Qt::ScrollBarAsNeeded;
};

namespace qt {

// A control's own widget, made now, destroyed with the control.
inline TNativeWidgetPtr Wrap(QWidget* widget) {
    auto native = TNativeWidgetPtr(new TNativeWidget);
    native->widget = widget;
    return native;
}
// A control's own widget, made by `make` when the control is first shown.
inline TNativeWidgetPtr Later(std::function<QWidget*(QWidget* parent)> make) {
    auto native = TNativeWidgetPtr(new TNativeWidget);
    native->make = std::move(make);
    return native;
}
// A part of a control's widget (a tab bar, a radio button), destroyed with that widget.
inline TNativeWidgetPtr Borrow(QWidget* widget) {
    auto native = Wrap(widget);
    native->owned = false;
    return native;
}

// The Qt widget behind a control, or nullptr when it is not made yet or gone.
inline QWidget* WidgetOf(const TNativeWidget* native) {
    return native ? native->widget.data() : nullptr;
}
inline QWidget* WidgetOf(const TControl& control) {
    return WidgetOf(control.Widget());
}
inline QWidget* WidgetOf(const TControl* control) {
    return control ? WidgetOf(*control) : nullptr;
}

template <class Widget> Widget* As(const TControl& control) {
    return static_cast<Widget*>(WidgetOf(control));
}
template <class Widget> Widget* As(const TControl* control) {
    return static_cast<Widget*>(WidgetOf(control));
}

// The widget of `control`, made now if it is not yet, in its parent's (made
// first if need be): for reading what a control not shown yet would show.
QWidget* MadeWidget(const TControl& control);
inline QWidget* MadeWidget(const TControl* control) {
    return control ? MadeWidget(*control) : nullptr;
}
// The control is shown: its widget is made if it is not yet, and so are
// those of the controls on it that it shows (a page control's pages make
// theirs when they are first shown).
void ShowControls(TControl& control);
// Chains the widgets of `root` and of the controls on it that exist, in
// the order of its Tab sequence: Qt keeps one chain for the whole window.
void ChainTabOrder(const TControl& root);

} // namespace qt
} // namespace platform
