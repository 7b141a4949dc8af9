#include "platform/PageControl.h"

#include "platform/qt/NativeWidget.h"

#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace platform {

struct TPageControl::Parts {
    TNativeWidgetPtr tabBar; // the row of tabs, the page control's Tab stop
};

// Qt's tab widget turns its pages with Ctrl+Tab and Ctrl+Shift+Tab by itself.
TPageControl::TPageControl(TComponent* owner)
    : TControl(owner, qt::Wrap(new QTabWidget)),
      parts_(std::make_unique<Parts>(Parts{qt::Borrow(qt::As<QTabWidget>(this)->tabBar())})) {
    // When the tabs are wider than the control, the tab bar shows arrows to
    // scroll them, as Windows' tab control does; there they are no stop of the
    // Tab sequence, and Qt's would be one, the last of the window.
    for (QToolButton* arrow : qt::As<QTabWidget>(this)->tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    for (const bool forward : {true, false}) {
        auto* turn = new QShortcut(
            QKeySequence(Qt::ControlModifier | (forward ? Qt::Key_PageDown : Qt::Key_PageUp)),
            qt::As<QTabWidget>(this));
        turn->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(turn, &QShortcut::activated, [this, forward] { TurnPage(forward); });
    }
}

TPageControl::~TPageControl() = default;

int TPageControl::TabIndex() const {
    return qt::As<QTabWidget>(this)->currentIndex();
}

void TPageControl::SetTabIndex(int index) {
    qt::As<QTabWidget>(this)->setCurrentIndex(index);
}

std::vector<TNativeWidget*> TPageControl::FocusWidgets() const {
    return {parts_->tabBar.get()};
}

} // namespace platform
