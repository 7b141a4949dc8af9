// Making a control's widget when it is first shown, with what the control kept.

#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <utility>

namespace platform::qt {

QWidget* MadeWidget(const TControl& control) {
    TNativeWidget* native = control.Widget();
    if (!native)
        return nullptr;
    if (native->widget || !native->make)
        return native->widget;
    QWidget* parent = MadeWidget(control.Parent());
    QWidget* widget = std::exchange(native->make, nullptr)(parent);
    native->widget = widget;
    widget->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    widget->setEnabled(native->enabled);
    if (native->font)
        ShowFont(*widget, *native->font);
    if (const String hint = control.ShownHint(); !hint.empty())
        widget->setToolTip(ToQString(hint));
    for (const std::function<void()>& made : native->onMade)
        made();
    native->onMade.clear();
    // The widget is the control's, no state of the control itself.
    const_cast<TControl&>(control).ShowTextInNewWidget();
    // A widget made in a parent on show is not shown with it.
    if (parent && parent->isVisible())
        widget->show();
    return widget;
}

void ShowControls(TControl& control) {
    TNativeWidget* native = control.Widget();
    if (!native)
        return;
    MadeWidget(control);
    if (std::exchange(native->controlsShown, true))
        return;
    for (TControl* child : control.Controls())
        if (ShowsChild(control, *child))
            ShowControls(*child);
}

void ChainTabOrder(const TControl& root) {
    QWidget* before = nullptr;
    for (TNativeWidget* native : TabSequenceOf(root)) {
        QWidget* widget = WidgetOf(native);
        if (!widget)
            continue;
        if (before)
            QWidget::setTabOrder(before, widget);
        before = widget;
    }
}

} // namespace platform::qt
