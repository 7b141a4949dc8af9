#include "platform/TabSheet.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QTabWidget>

namespace platform {

TTabSheet::TTabSheet(TComponent* owner) : TControl(owner, qt::Wrap(new QWidget)) {}

void TTabSheet::ParentChanged() {
    if (auto* tabs = qt::As<QTabWidget>(Parent()))
        tabs->addTab(qt::WidgetOf(*this), ToQString(Text()));
}

void TTabSheet::ShowText(const String& text) {
    if (auto* tabs = qt::As<QTabWidget>(Parent()))
        tabs->setTabText(tabs->indexOf(qt::WidgetOf(*this)), ToQString(text));
}

} // namespace platform
