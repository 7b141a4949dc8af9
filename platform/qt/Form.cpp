#include "platform/Form.h"

#include "platform/ScreenPlace.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace platform {

bool IsTabStop(const TNativeWidget* native) {
    const QWidget* widget = qt::WidgetOf(native);
    return widget && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

void FocusAsTab(TNativeWidget* native) {
    qt::WidgetOf(native)->setFocus(Qt::TabFocusReason);
}

class TForm::View : public QWidget {
public:
    explicit View(TForm& owner) : owner_(owner) {}

    static QPoint PlaceFor(QWidget& window, QPoint designed);

    // Tab order counts among the controls of one parent; Qt wants one chain
    // for the whole window.
    static void ChainTabOrder(const TForm& form) {
        const std::vector<TNativeWidget*> chain = form.TabSequence();
        for (std::size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(qt::WidgetOf(chain[i - 1]), qt::WidgetOf(chain[i]));
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowDeactivate)
            lastFocus_ = focusWidget();
        if (event->type() == QEvent::WindowActivate) {
            KeepFocusInSight();
            owner_.Activated();
        }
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
    // The focus goes back where it was when the window was left, if that
    // control is still shown and enabled. Otherwise Qt would pick the next
    // in the chain, wherever that is (or, for a control disabled meanwhile,
    // the one it moved the focus on to then); typing goes where the user
    // sees it: to the first control of the shown page.
    void KeepFocusInSight() {
        QWidget* focus = lastFocus_ ? lastFocus_.data() : focusWidget();
        if (!focus)
            return;
        if (focus->isVisible() && focus->isEnabled()) {
            if (focus != focusWidget())
                focus->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
        if (QWidget* widget = qt::WidgetOf(owner_.FallbackStop()))
            widget->setFocus(Qt::ActiveWindowFocusReason);
    }

    TForm& owner_;
    QPointer<QWidget> lastFocus_;
};

TForm::TForm(TComponent* owner) : TControl(owner, qt::Wrap(new View(*this))) {}

void TForm::BoundsChanged() {
    QWidget* window = qt::WidgetOf(*this);
    window->move(Left(), Top());
    window->resize(Width(), Height());
}

void TForm::ShowText(const String& text) {
    qt::WidgetOf(*this)->setWindowTitle(ToQString(text));
}

int TForm::ClientWidth() const {
    return qt::WidgetOf(*this)->width();
}
int TForm::ClientHeight() const {
    return qt::WidgetOf(*this)->height();
}

void TForm::FitClientToControls() {
    int width = 0, height = 0;
    FittingClientSize(width, height);
    qt::WidgetOf(*this)->setFixedSize(width, height);
}

void TForm::Show() {
    QWidget* window = qt::WidgetOf(*this);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizeBox_)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    if (autoSize_)
        FitClientToControls();
    View::ChainTabOrder(*this);
    FlushControls();
    window->move(View::PlaceFor(*window, QPoint(Left(), Top())));
    window->show();
    // Shown, the window has its frame, and the frame must be on the screen too.
    if (const QPoint placed = View::PlaceFor(*window, QPoint(Left(), Top()));
        placed != window->pos())
        window->move(placed);
    window->activateWindow();
    QTimer::singleShot(ActivationGraceMs, window, [this] { Activated(); });
}

// The designed place, unless the window would stick out of the free area of
// its screen there, as it does on a small screen or at a large scale.
QPoint TForm::View::PlaceFor(QWidget& window, QPoint designed) {
    QScreen* screen = QGuiApplication::screenAt(designed);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return designed;
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const TPoint placed = PlaceOnArea({designed.x(), designed.y()}, size.width(), size.height(),
                                      {area.x(), area.y(), area.width(), area.height()});
    return {placed.X, placed.Y};
}

void TForm::Close() {
    qt::WidgetOf(*this)->close();
}

bool TForm::ControlHasFocus() const {
    return qt::WidgetOf(*this)->focusWidget() != nullptr;
}

} // namespace platform
