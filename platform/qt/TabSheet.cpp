#include "platform/TabSheet.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QTabWidget>

namespace platform {

namespace {

// The page itself is made at once, for its tab; the controls on it when it is
// first shown: from within its show, so that they are there when the tab
// widget looks for where the keyboard focus goes on the page now shown.
class Page : public QWidget {
public:
    explicit Page(TTabSheet& owner) : owner_(owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (owner_.Widget()->controlsShown)
            return;
        qt::ShowControls(owner_);
        const TControl* root = &owner_;
        while (root->Parent())
            root = root->Parent();
        qt::ChainTabOrder(*root);
    }

private:
    TTabSheet& owner_;
};

} // namespace

TTabSheet::TTabSheet(TComponent* owner) : TControl(owner, qt::Wrap(new Page(*this))) {}

void TTabSheet::ParentChanged() {
    if (auto* tabs = qt::As<QTabWidget>(Parent()))
        tabs->addTab(qt::WidgetOf(*this), ToQString(Text()));
}

void TTabSheet::ShowText(const String& text) {
    if (auto* tabs = qt::As<QTabWidget>(Parent()))
        tabs->setTabText(tabs->indexOf(qt::WidgetOf(*this)), ToQString(text));
}

} // namespace platform
