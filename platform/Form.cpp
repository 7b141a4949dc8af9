#include "platform/Form.h"

#include "platform/QtText.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace platform {

namespace {
// Under an X server without a window manager nothing makes a shown window
// active, so activation is assumed when it has not happened this long after showing.
constexpr int ActivationGraceMs = 200;
} // namespace

class TForm::View : public QWidget {
public:
    explicit View(TForm& owner) : owner_(owner) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            owner_.Activated();
        return QWidget::event(event);
    }

    // A fixed size does not stop an X server without a window manager from
    // resizing the window, but a resize of our own afterwards is honoured.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (!owner_.autoSize_ || event->size() == minimumSize())
            return;
        QTimer::singleShot(0, this, [this] {
            if (size() != minimumSize())
                resize(minimumSize());
        });
    }

private:
    TForm& owner_;
};

TForm::TForm(TComponent* owner) : TControl(owner, new View(*this)) {}

TForm::~TForm() = default;

void TForm::BoundsChanged() {
    QWidget* window = Widget();
    window->move(Left(), Top());
    window->resize(Width(), Height());
}

void TForm::ShowText(const String& text) { Widget()->setWindowTitle(ToQString(text)); }

int TForm::ClientWidth() const { return Widget()->width(); }
int TForm::ClientHeight() const { return Widget()->height(); }

void TForm::FitClientToControls() {
    int right = 0, bottom = 0;
    for (const TControl* control : Controls()) {
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    Widget()->setFixedSize(right, bottom);
}

namespace {

void CollectFocusWidgets(const TControl& control, std::vector<QWidget*>& chain) {
    for (QWidget* widget : control.FocusWidgets())
        chain.push_back(widget);
    std::vector<TControl*> children = control.Controls();
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        const auto rank = [](const TControl* c) { return c->TabOrder() < 0 ? INT_MAX : c->TabOrder(); };
        return rank(a) < rank(b);
    });
    for (const TControl* child : children)
        CollectFocusWidgets(*child, chain);
}

} // namespace

// Tab order counts among the controls of one parent; Qt wants one chain for
// the whole window: parents before their children, siblings by tab order.
void TForm::ChainTabOrder() {
    std::vector<QWidget*> chain;
    CollectFocusWidgets(*this, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm::Show() {
    QWidget* window = Widget();
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizeBox_)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    if (autoSize_)
        FitClientToControls();
    ChainTabOrder();
    FlushControls();
    window->move(Left(), Top());
    window->show();
    window->activateWindow();
    QTimer::singleShot(ActivationGraceMs, window, [this] { Activated(); });
}

void TForm::Close() { Widget()->close(); }

void TForm::Activated() {
    if (activated_)
        return;
    activated_ = true;
    // The keyboard focus starts at the first control of the Tab sequence.
    if (!Widget()->focusWidget()) {
        std::vector<QWidget*> chain;
        CollectFocusWidgets(*this, chain);
        for (QWidget* widget : chain)
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
                widget->setFocus(Qt::TabFocusReason);
                break;
            }
    }
    Dispatch(OnActivate, this);
}

} // namespace platform
