#include "platform/PageControl.h"

#include "platform/QtText.h"

#include <QTabBar>
#include <QTabWidget>

namespace platform {

namespace {
QTabWidget* Tabs(const TControl* control) { return control ? static_cast<QTabWidget*>(control->Widget()) : nullptr; }
} // namespace

TPageControl::TPageControl(TComponent* owner) : TControl(owner, new QTabWidget) {}

int TPageControl::TabIndex() const { return Tabs(this)->currentIndex(); }

void TPageControl::SetTabIndex(int index) { Tabs(this)->setCurrentIndex(index); }

std::vector<QWidget*> TPageControl::FocusWidgets() const { return {Tabs(this)->tabBar()}; }

TTabSheet::TTabSheet(TComponent* owner) : TControl(owner, new QWidget) {}

void TTabSheet::ParentChanged() {
    if (QTabWidget* tabs = Tabs(Parent()))
        tabs->addTab(Widget(), ToQString(Text()));
}

void TTabSheet::ShowText(const String& text) {
    if (QTabWidget* tabs = Tabs(Parent()))
        tabs->setTabText(tabs->indexOf(Widget()), ToQString(text));
}

} // namespace platform
