/*
 * Builds a radio group as a Qt group box with one radio button per item. Each item added to items_
 * appends a button, lays the buttons out and refreshes which button is the Tab stop. The buttons
 * are auto-exclusive, so Qt keeps at most one checked. The arrow keys go through ArrowButton to
 * MoveChoice, and the button at the index it returns takes the focus. ItemIndex reads back the
 * checked button's place, or -1 when none is checked.
 */
#include "platform/RadioGroup.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <functional>

namespace platform {

namespace {
QRadioButton* Button(const TNativeWidgetPtr& button) {
    return static_cast<QRadioButton*>(qt::WidgetOf(button.get()));
}

// Qt moves the choice only up and down, by place on the screen, and stops at
// the ends; the group moves it with all four arrow keys, round.
class ArrowButton : public QRadioButton {
public:
    ArrowButton(const QString& text, QWidget* parent, std::function<void(int)> arrow)
        : QRadioButton(text, parent), arrow_(std::move(arrow)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Any modifier but the keypad flag, such as Ctrl+Down, leaves the key to Qt; arrows on the
        // numeric keypad still move the choice.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            arrow_(1);
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            arrow_(-1);
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    std::function<void(int)> arrow_;
};
} // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TControl(owner, qt::Wrap(new QGroupBox)) {
    items_.OnChange([this] { ItemsChanged(); });
}

void TRadioGroup::ItemsChanged() {
    // The index is the button's place in buttons_ before the push: with two buttons already there,
    // the new one captures 2.
    const int index = static_cast<int>(buttons_.size());
    auto* button = new ArrowButton(
        ToQString(items_[items_.Count() - 1]), qt::WidgetOf(*this), [this, index](int step) {
            const int next = MoveChoice(index, step);
            Button(buttons_[static_cast<std::size_t>(next)])->setFocus(Qt::TabFocusReason);
        });
    button->setAutoExclusive(true);
    // Any toggle, whether it checks or unchecks, moves the Tab stop to follow the choice.
    QObject::connect(button, &QRadioButton::toggled, [this] { UpdateTabStop(); });
    buttons_.push_back(qt::Borrow(button));
    LayOutButtons();
    UpdateTabStop();
}

void TRadioGroup::SetTabStop(TNativeWidget& button, bool stop) {
    // With ClickFocus a click still focuses the button, but Tab passes it by.
    qt::WidgetOf(&button)->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (Button(buttons_[i])->isChecked())
            return static_cast<int>(i);
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    // An index out of range, such as -1, falls through and clears every button.
    if (index >= 0 && index < static_cast<int>(buttons_.size())) {
        Button(buttons_[static_cast<std::size_t>(index)])->setChecked(true);
        return;
    }
    // An auto-exclusive group refuses to uncheck its last checked button.
    for (const TNativeWidgetPtr& native : buttons_) {
        QRadioButton* button = Button(native);
        // Exclusivity is turned off only around each uncheck, so that Qt lets the button go
        // unchecked.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    UpdateTabStop();
}

void TRadioGroup::ShowText(const String& text) {
    qt::As<QGroupBox>(*this)->setTitle(ToQString(text));
}

// The group's box draws its frame itself.
void TRadioGroup::PlaceFrame() {}

void TRadioGroup::PlaceButton(TNativeWidget& button, int left, int top, int width, int height) {
    qt::WidgetOf(&button)->setGeometry(left, top, width, height);
}

} // namespace platform
