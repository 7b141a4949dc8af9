#pragma once
// The Qt backend's widget behind a control. Private to the Qt backend and its tests.

#include "platform/Control.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// Qt may destroy a widget before its control (a parent widget deletes its
// children), so the pointer empties itself when the widget goes.
struct TNativeWidget {
    QPointer<QWidget> widget;
    bool owned = true; // false: a part of another widget, which destroys it
};

namespace qt {

// A control's own widget, destroyed with the control.
inline TNativeWidgetPtr Wrap(QWidget* widget) {
    return TNativeWidgetPtr(new TNativeWidget{widget, true});
}
// A part of a control's widget (a tab bar, a radio button), destroyed with that widget.
inline TNativeWidgetPtr Borrow(QWidget* widget) {
    return TNativeWidgetPtr(new TNativeWidget{widget, false});
}

// The Qt widget behind a control, or nullptr once it is gone.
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

} // namespace qt
} // namespace platform
