#include "platform/TabSheet.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QTabWidget>

namespace platform {

namespace {
QTabWidget* Tabs(const TControl* control) {
    return static_cast<QTabWidget*>(qt::WidgetOf(control));
}
} // namespace

TTabSheet::TTabSheet(TComponent* owner) : TControl(owner, qt::Wrap(new QWidget)) {}

void TTabSheet::ParentChanged() {
    if (QTabWidget* tabs = Tabs(Parent()))
        tabs->addTab(qt::WidgetOf(*this), ToQString(Text()));
}

void TTabSheet::ShowText(const String& text) {
    if (QTabWidget* tabs = Tabs(Parent()))
        tabs->setTabText(tabs->indexOf(qt::WidgetOf(*this)), ToQString(text));
}

} // namespace platform
