#include "platform/PageControl.h"

#include "platform/qt/NativeWidget.h"

#include <QTabBar>
#include <QTabWidget>

namespace platform {

namespace {
QTabWidget* Tabs(const TControl* control) {
    return static_cast<QTabWidget*>(qt::WidgetOf(control));
}
} // namespace

TPageControl::TPageControl(TComponent* owner)
    : TControl(owner, qt::Wrap(new QTabWidget)), tabBar_(qt::Borrow(Tabs(this)->tabBar())) {}

TPageControl::~TPageControl() = default;

int TPageControl::TabIndex() const {
    return Tabs(this)->currentIndex();
}

void TPageControl::SetTabIndex(int index) {
    Tabs(this)->setCurrentIndex(index);
}

std::vector<TNativeWidget*> TPageControl::FocusWidgets() const {
    return {tabBar_.get()};
}

} // namespace platform
