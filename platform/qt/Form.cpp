#include "platform/Form.h"

#include "platform/ScreenPlace.h"
#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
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
    explicit View(TForm& owner) : owner_(owner) { qApp->installEventFilter(this); }

    static QPoint PlaceFor(QWidget& window, QPoint designed);

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowDeactivate) {
            lastFocus_ = focusWidget();
            clickedFocus_ = nullptr;
        }
        if (event->type() == QEvent::WindowActivate) {
            KeepFocusInSight();
            clickedFocus_ = nullptr;
            owner_.Activated();
        }
        return QWidget::event(event);
    }

    // Under an X server without a window manager a click into the inactive
    // window comes before its activation, and Qt has given the focus by the
    // time the press reaches a filter. A window manager may activate the
    // window first, and the click then chooses the focus after the activation.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() ||
            isActiveWindow())
            return false;
        auto* pressed = static_cast<QWidget*>(watched);
        if (pressed->window() != this)
            return false;
        // The click chose the control when the focus is on what was pressed
        // or on what holds it (a combo box for its field); a press elsewhere
        // (a label) leaves the focus where it was.
        if (QWidget* focus = focusWidget();
            focus && (focus == pressed || focus->isAncestorOf(pressed)))
            clickedFocus_ = focus;
        return false;
    }

    // A fixed size does not stop an X server without a window manager from
    // resizing the window, but a resize of our own afterwards is honoured.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (!owner_.autoSize_) {
            // Without a window manager nothing holds the window to its
            // minimum; it takes it back, and lays out only a size it keeps.
            const QSize kept = event->size().expandedTo(minimumSize());
            if (kept != event->size()) {
                QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
                return;
            }
            owner_.Resized();
            return;
        }
        if (event->size() == minimumSize())
            return;
        QTimer::singleShot(0, this, [this] {
            if (size() != minimumSize())
                resize(minimumSize());
        });
    }

public:
    // Shown once: a later Show brings the window back where it was left.
    bool shownBefore = false;

private:
    // The focus goes where a click into the inactive window put it, else back
    // where it was when the window was left, if that control is still shown
    // and enabled. Otherwise Qt would pick the next in the chain, wherever
    // that is (or, for a control disabled meanwhile, the one it moved the
    // focus on to then); typing goes where the user sees it: to the first
    // control of the shown page.
    void KeepFocusInSight() {
        QWidget* focus = clickedFocus_ ? clickedFocus_.data()
                         : lastFocus_  ? lastFocus_.data()
                                       : focusWidget();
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
    // Where a click gave the focus while the window was not active.
    QPointer<QWidget> clickedFocus_;
};

// The form shows the controls on it from the start: their widgets are made as
// they are placed.
TForm::TForm(TComponent* owner) : TControl(owner, qt::Wrap(new View(*this))) {
    Widget()->controlsShown = true;
}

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
    auto* window = static_cast<View*>(qt::WidgetOf(*this));
    if (window->shownBefore) {
        qt::ChainTabOrder(*this);
        FlushControls();
        window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    window->shownBefore = true;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizeBox_)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    // Qt quits when the last window that counts is closed: one that only
    // hides must not keep the program running after the main window.
    window->setAttribute(Qt::WA_QuitOnClose, !hideOnClose_);
    if (autoSize_)
        FitClientToControls();
    else
        window->setMinimumSize(minClientWidth_, minClientHeight_);
    Resized();
    qt::ChainTabOrder(*this);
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

// A widget that is closed and not deleted on close is hidden, as it was.
void TForm::Hide() {
    qt::WidgetOf(*this)->hide();
}

bool TForm::Visible() const {
    return qt::WidgetOf(*this)->isVisible();
}

void TForm::WatchFunctionKey(int number) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1 + (number - 1)), qt::WidgetOf(*this),
                                   [this, number] { FunctionKey(number); });
    shortcut->setContext(Qt::WindowShortcut);
}

bool TForm::ControlHasFocus() const {
    return qt::WidgetOf(*this)->focusWidget() != nullptr;
}

} // namespace platform
