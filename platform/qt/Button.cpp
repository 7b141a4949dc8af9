#include "platform/Button.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QPushButton>

namespace platform {

// Qt's push button takes Enter only as the default button of a dialog; the
// Windows button in front of the focus takes it as a click, and so does this one.
class TButton::View : public QPushButton {
public:
    View(TButton& owner, QWidget* parent) : QPushButton(parent), owner_(owner) {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] { Dispatch(owner_.OnClick, &owner_); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
            if (!event->isAutoRepeat())
                click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    TButton& owner_;
};

TButton::TButton(TComponent* owner)
    : TControl(owner, qt::Later([this](QWidget* parent) { return new View(*this, parent); })) {}

void TButton::ShowText(const String& text) {
    qt::As<QPushButton>(*this)->setText(ToQString(text));
}

} // namespace platform
