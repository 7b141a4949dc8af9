// The test driver on Qt: input through QTest, as the window system delivers
// it to the widgets, and read-back from the widgets themselves.

#include "driver/Driver.h"

#include "WidgetPicture.h"

#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/qt/NativeWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace driver {

namespace {

using platform::qt::WidgetOf;

QPoint Q(TPoint p) {
    return {p.X, p.Y};
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// A control on a page not shown yet has no widget until then: what it would
// show is read from the widget it would get, made now.
QWidget* Of(const TControl* control) {
    QWidget* widget = platform::qt::MadeWidget(control);
    EXPECT_NE(widget, nullptr) << "the control has no widget";
    return widget;
}

// The line a field's text and selection live in: a combo box's field, or the field itself.
QLineEdit* LineOf(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

QTextCursor TextCursorOf(QWidget* widget) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->textCursor();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->textCursor();
    ADD_FAILURE() << "not a field: " << widget->metaObject()->className();
    return {};
}

QWidget* Focused() {
    QWidget* focused = QApplication::focusWidget();
    EXPECT_NE(focused, nullptr) << "no widget has the keyboard focus";
    return focused;
}

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers result;
    if (modifiers & Shift)
        result |= Qt::ShiftModifier;
    if (modifiers & Ctrl)
        result |= Qt::ControlModifier;
    if (modifiers & Alt)
        result |= Qt::AltModifier;
    return result;
}

Qt::Key QtKey(Key key, unsigned modifiers) {
    switch (key) {
    case Key::Backspace:
        return Qt::Key_Backspace;
    case Key::Delete:
        return Qt::Key_Delete;
    case Key::Return:
        return Qt::Key_Return;
    case Key::Space:
        return Qt::Key_Space;
    case Key::Escape:
        return Qt::Key_Escape;
    // The window system turns Shift+Tab into a key of its own; QTest does not.
    case Key::Tab:
        return modifiers & Shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Home:
        return Qt::Key_Home;
    case Key::End:
        return Qt::Key_End;
    case Key::PageUp:
        return Qt::Key_PageUp;
    case Key::PageDown:
        return Qt::Key_PageDown;
    case Key::Insert:
        return Qt::Key_Insert;
    case Key::A:
        return Qt::Key_A;
    case Key::C:
        return Qt::Key_C;
    case Key::V:
        return Qt::Key_V;
    case Key::X:
        return Qt::Key_X;
    case Key::Y:
        return Qt::Key_Y;
    case Key::Z:
        return Qt::Key_Z;
    case Key::KeypadEnter:
        return Qt::Key_Enter;
    case Key::F2:
        return Qt::Key_F2;
    case Key::F3:
        return Qt::Key_F3;
    }
    return Qt::Key_unknown;
}

// QTest takes a point of (0, 0) for "the widget's centre"; that point is sent
// to the window instead, where it is another point.
enum class Mouse { Move, Press, Release, Click };
void Send(Mouse kind, QWidget* widget, QPoint p) {
    QCursor::setPos(widget->mapToGlobal(p));
    QWindow* window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), p);
    const bool toWindow = p.isNull() && window && !inWindow.isNull();
    switch (kind) {
    case Mouse::Move:
        return toWindow ? QTest::mouseMove(window, inWindow) : QTest::mouseMove(widget, p);
    case Mouse::Press:
        return toWindow ? QTest::mousePress(window, Qt::LeftButton, {}, inWindow)
                        : QTest::mousePress(widget, Qt::LeftButton, {}, p);
    case Mouse::Release:
        return toWindow ? QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow)
                        : QTest::mouseRelease(widget, Qt::LeftButton, {}, p);
    case Mouse::Click:
        return toWindow ? QTest::mouseClick(window, Qt::LeftButton, {}, inWindow)
                        : QTest::mouseClick(widget, Qt::LeftButton, {}, p);
    }
}

std::vector<QRadioButton*> ButtonsOf(QWidget* group) {
    const auto found = group->findChildren<QRadioButton*>();
    return {found.begin(), found.end()};
}

} // namespace

const TTraits& Backend() {
    static const TTraits qt{
        .name = "Qt",
        .designedSizeIsClientSize = true,
        .undoKeepsOneStep = false,
        .wordDeletionExtendsTheSelection = true,
        .clipboardEndsLinesInCrLf = false,
        .comboCurrentItemFollowsNone = false,
        .pageTurnFocusesTheTabs = false,
        .pointsAreDevicePixels = false,
        .designedPlaceOnTheScreen = true,
        .titleBarMinimizesAndMaximizes = true,
        .inputQueuesWhileBusy = true,
        .scales = {1, 1.25, 1.5, 1.75, 2},
    };
    return qt;
}

void Settle() {
    QCoreApplication::processEvents();
}

void Wait(int milliseconds) {
    QTest::qWait(milliseconds);
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

namespace {

// What follows an action on a window comes in events, and some of them post
// more: the window system's new geometry, the widget's resize, a fixed size
// taken back in a zero-time timer. On a busy machine a fixed time may pass
// before any of them is delivered, so the wait is for the window to come to
// rest: the state asked for reached, the widget's size within its limits,
// and rounds of events changing nothing. (The window's own geometry is no
// guide: offscreen it keeps a refused maximized size while the widget has
// taken its own back.)
// The deadline only stops a window that never gets there; the test that
// looks at it then fails.
constexpr int WindowRestDeadlineMs = 10000;
constexpr int QuietRounds = 3;

void SettleWindow(
    QWidget* window, const std::function<bool()>& reached = [] { return true; }) {
    QDeadlineTimer deadline(WindowRestDeadlineMs);
    QRect last;
    int quiet = 0;
    do {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QRect now = window->geometry();
        const QSize bounded =
            now.size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
        const bool atRest = reached() && bounded == now.size();
        quiet = atRest && now == last ? quiet + 1 : 0;
        last = now;
        if (quiet >= QuietRounds)
            return;
        if (!atRest)
            QTest::qSleep(1);
    } while (!deadline.hasExpired());
}

} // namespace

bool ShowActive(platform::TForm& form) {
    form.Show();
    QWidget* window = WidgetOf(form);
    if (!QTest::qWaitForWindowActive(window, WindowRestDeadlineMs))
        return false;
    SettleWindow(window);
    return true;
}

bool IsActive(const platform::TForm& form) {
    return WidgetOf(form)->isActiveWindow();
}

bool Activate(platform::TForm& form) {
    QWidget* window = WidgetOf(form);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, WindowRestDeadlineMs);
}

void Minimize(platform::TForm& form) {
    QWidget* window = WidgetOf(form);
    window->showMinimized();
    SettleWindow(window, [window] { return window->isMinimized(); });
}

void Maximize(platform::TForm& form) {
    QWidget* window = WidgetOf(form);
    window->showMaximized();
    // A window that offers no maximizing takes its size back, and is not
    // left maximized.
    const bool offered = window->windowFlags() & Qt::WindowMaximizeButtonHint;
    SettleWindow(window, [window, offered] { return !offered || window->isMaximized(); });
}

void Restore(platform::TForm& form) {
    QWidget* window = WidgetOf(form);
    window->showNormal();
    SettleWindow(window, [window] { return !window->isMinimized() && !window->isMaximized(); });
}

bool IsMinimized(const platform::TForm& form) {
    return WidgetOf(form)->isMinimized();
}

// The window system asks the window to close, as its close button does.
void CloseByTitleBar(platform::TForm& form) {
    WidgetOf(form)->windowHandle()->close();
    QTest::qWait(20);
}

void ResizeFromProgram(platform::TForm& form, int width, int height) {
    QWidget* window = WidgetOf(form);
    window->resize(width, height);
    SettleWindow(window);
}

void ResizeFromOutside(platform::TForm& form, int width, int height) {
    // The window system changes the window's geometry, not the widget.
    QWidget* window = WidgetOf(form);
    window->windowHandle()->resize(width, height);
    SettleWindow(window);
}

void MoveFromOutside(platform::TForm& form, int right, int down) {
    QWindow* window = WidgetOf(form)->windowHandle();
    window->setPosition(window->position() + QPoint(right, down));
    QTest::qWait(50);
}

TTitleBar ShownTitleBar(const platform::TForm& form) {
    const Qt::WindowFlags flags = WidgetOf(form)->windowFlags();
    // Without a title and the system menu the window system shows no buttons at all.
    const bool bar = (flags & Qt::WindowTitleHint) && (flags & Qt::WindowSystemMenuHint);
    return {bar && (flags & Qt::WindowMinimizeButtonHint),
            bar && (flags & Qt::WindowMaximizeButtonHint),
            bar && (flags & Qt::WindowCloseButtonHint)};
}

TPoint ToScreen(const TControl* control, TPoint p) {
    const QPoint screen = Of(control)->mapToGlobal(Q(p));
    return {screen.x(), screen.y()};
}

void PointAt(const TControl* control, TPoint p) {
    Send(Mouse::Move, Of(control), Q(p));
}

void Click(const TControl* control, TPoint p) {
    Send(Mouse::Click, Of(control), Q(p));
}

void DoubleClick(const TControl* control, TPoint p) {
    QWidget* widget = Of(control);
    QCursor::setPos(widget->mapToGlobal(Q(p)));
    // On the window, as the window system delivers it: press, release,
    // double-click, release, to the widget under the pointer.
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                       widget->mapTo(widget->window(), Q(p)));
}

// A press beside the control belongs to whatever is under the pointer there,
// which then has the mouse until the release, wherever that is: both go to the
// window, which delivers them so.
namespace {
QPointer<QWindow> pressedBeside;
} // namespace

void Press(const TControl* control, TPoint p) {
    QWidget* widget = Of(control);
    QWindow* window = widget->window()->windowHandle();
    if (widget->rect().contains(Q(p)) || !window)
        return Send(Mouse::Press, widget, Q(p));
    QCursor::setPos(widget->mapToGlobal(Q(p)));
    QTest::mousePress(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), Q(p)));
    pressedBeside = window;
}

void Release(const TControl* control, TPoint p) {
    QWidget* widget = Of(control);
    if (!pressedBeside)
        return Send(Mouse::Release, widget, Q(p));
    QCursor::setPos(widget->mapToGlobal(Q(p)));
    QTest::mouseRelease(pressedBeside, Qt::LeftButton, {}, widget->mapTo(widget->window(), Q(p)));
    pressedBeside = nullptr;
}

void ClickWhileBusy(const TControl* control, TPoint released, TPoint pointerThen) {
    QWidget* widget = Of(control);
    const QPoint p = Q(released);
    const QPoint screen = widget->mapToGlobal(p);
    QCursor::setPos(screen);
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonPress, p, screen, Qt::LeftButton,
                                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonRelease, p, screen,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCursor::setPos(widget->mapToGlobal(Q(pointerThen)));
    QCoreApplication::processEvents();
}

namespace {
Qt::MouseButton QtButton(Button button) {
    switch (button) {
    case Button::Left:
        return Qt::LeftButton;
    case Button::Right:
        return Qt::RightButton;
    case Button::Middle:
        return Qt::MiddleButton;
    }
    return Qt::NoButton;
}
} // namespace

void Press(Button button, const TControl* control, TPoint p) {
    if (button == Button::Left)
        return Press(control, p);
    QWidget* widget = Of(control);
    QCursor::setPos(widget->mapToGlobal(Q(p)));
    QTest::mousePress(widget->window()->windowHandle(), QtButton(button), {},
                      widget->mapTo(widget->window(), Q(p)));
}

void Release(Button button, const TControl* control, TPoint p) {
    if (button == Button::Left)
        return Release(control, p);
    QWidget* widget = Of(control);
    QCursor::setPos(widget->mapToGlobal(Q(p)));
    QTest::mouseRelease(widget->window()->windowHandle(), QtButton(button), {},
                        widget->mapTo(widget->window(), Q(p)));
}

void ClickTab(const platform::TPageControl* pages, int index) {
    QTabBar* bar = static_cast<QTabWidget*>(Of(pages))->tabBar();
    // Tabs wider than the bar scroll, with arrows at its right end: a user
    // clicks the arrows until the tab is in full view.
    auto* back = bar->findChild<QToolButton*>("ScrollLeftButton");
    auto* on = bar->findChild<QToolButton*>("ScrollRightButton");
    for (int step = 0; step < 16 && back && on && back->isVisible(); ++step) {
        const QRect tab = bar->tabRect(index);
        const int shownEnd = std::min(back->x(), on->x());
        QToolButton* arrow = tab.right() >= shownEnd ? on : tab.left() < 0 ? back : nullptr;
        if (!arrow || !arrow->isEnabled())
            break;
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void ClickButton(const platform::TRadioGroup* group, int index) {
    QTest::mouseClick(ButtonsOf(Of(group)).at(static_cast<std::size_t>(index)), Qt::LeftButton);
}

void Wheel(const TControl* control, TPoint p, int notches) {
    QWidget* widget = Of(control);
    const QPoint screen = widget->mapToGlobal(Q(p));
    QCursor::setPos(screen);
    // To the widget under the pointer (a combo box's field), marked as coming
    // from the window system, as QTest marks its mouse events: only then does
    // Qt pass on what a widget leaves to its parents. (sendEvent would unmark it.)
    QWidget* target = widget->childAt(Q(p));
    if (!target)
        target = widget;
    QWheelEvent wheel(target->mapFromGlobal(QPointF(screen)), QPointF(screen), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

void ChooseFromList(const TControl* control, int index) {
    auto* combo = qobject_cast<QComboBox*>(Of(control));
    ASSERT_NE(combo, nullptr) << "not a combo box";
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window())) << "the list did not drop";
    const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
    // The pointer moves onto the item first, as a hand does: the list takes a
    // release only from a pointer that has moved away from the click that dropped it.
    QTest::mouseMove(list->viewport(), item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
}

void FocusAsTab(const TControl* control) {
    QWidget* widget = Of(control);
    widget->setFocus(Qt::TabFocusReason);
    if (QLineEdit* line = LineOf(widget))
        line->selectAll();
}

void Type(std::string_view utf8) {
    QWidget* widget = Focused();
    if (!widget)
        return;
    // QTest::keyClicks knows only Latin-1; other characters arrive as a key
    // event carrying just their text, as a keyboard layout delivers them.
    for (char32_t codePoint :
         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
        if (codePoint < 0x80)
            QTest::keyClick(widget, static_cast<char>(codePoint));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown,
                                QString::fromUcs4(&codePoint, 1), Qt::NoModifier);
    }
}

void PressKey(Key key, unsigned modifiers) {
    if (QWidget* widget = Focused())
        QTest::keyClick(widget, QtKey(key, modifiers),
                        QtModifiers(modifiers) |
                            (key == Key::KeypadEnter ? Qt::KeypadModifier : Qt::NoModifier));
}

void PressRedo() {
    if (QWidget* widget = Focused())
        QTest::keySequence(widget, QKeySequence::Redo);
}

void SetClipboard(std::string_view utf8) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Clipboard() {
    return Utf8(QGuiApplication::clipboard()->text());
}

std::string ShownText(const TControl* control) {
    QWidget* widget = Of(control);
    if (QLineEdit* line = LineOf(widget))
        return Utf8(line->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return Utf8(plain->toPlainText());
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return Utf8(rich->toPlainText());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return Utf8(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return Utf8(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return Utf8(group->title());
    return Utf8(widget->windowTitle());
}

TSelection Selection(const TControl* control) {
    QWidget* widget = Of(control);
    if (QLineEdit* line = LineOf(widget)) {
        if (!line->hasSelectedText())
            return {line->cursorPosition(), line->cursorPosition()};
        return {line->selectionStart(), line->selectionEnd()};
    }
    const QTextCursor cursor = TextCursorOf(widget);
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

std::string SelectedText(const TControl* control) {
    QWidget* widget = Of(control);
    if (QLineEdit* line = LineOf(widget))
        return Utf8(line->selectedText());
    // A text cursor gives a paragraph break as U+2029.
    return Utf8(TextCursorOf(widget).selectedText().replace(QChar::ParagraphSeparator, '\n'));
}

int Caret(const TControl* control) {
    QWidget* widget = Of(control);
    if (QLineEdit* line = LineOf(widget))
        return line->cursorPosition();
    return TextCursorOf(widget).position();
}

void Select(const TControl* control, int start, int end) {
    QWidget* widget = Of(control);
    if (QLineEdit* line = LineOf(widget)) {
        line->setSelection(start, end - start);
        return;
    }
    QTextCursor cursor = TextCursorOf(widget);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setTextCursor(cursor);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setTextCursor(cursor);
}

std::vector<std::string> ShownItems(const TControl* control) {
    QWidget* widget = Of(control);
    std::vector<std::string> items;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(Utf8(combo->itemText(i)));
    else
        for (QRadioButton* button : ButtonsOf(widget))
            items.push_back(Utf8(button->text()));
    return items;
}

int ShownItemIndex(const TControl* control) {
    QWidget* widget = Of(control);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentIndex();
    const auto buttons = ButtonsOf(widget);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

int ShownTextWidth(const TControl* control) {
    QWidget* widget = Of(control);
    return widget->fontMetrics().horizontalAdvance(QString::fromStdString(ShownText(control)));
}

TBounds ShownBounds(const TControl* control) {
    const QRect place = Of(control)->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

bool IsShown(const TControl* control) {
    return Of(control)->isVisible();
}

bool IsShownEnabled(const TControl* control) {
    return Of(control)->isEnabled();
}

std::string ShownHint(const TControl* control) {
    return Utf8(Of(control)->toolTip());
}

std::string HintOnShow() {
    return QToolTip::isVisible() ? Utf8(QToolTip::text()) : std::string();
}

bool HasFocus(const TControl* control) {
    QWidget* widget = Of(control);
    QWidget* focused = QApplication::focusWidget();
    return focused && (focused == widget || widget->isAncestorOf(focused));
}

bool HasOwnFocus(const TControl* control) {
    QWidget* widget = Of(control);
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    if (focused == widget)
        return true;
    // The parts a control is made of sit right under its widget.
    if (focused->parentWidget() != widget)
        return false;
    return qobject_cast<QTabBar*>(focused) || qobject_cast<QRadioButton*>(focused) ||
           (qobject_cast<QLineEdit*>(focused) && qobject_cast<QComboBox*>(widget));
}

std::string TabText(const platform::TPageControl* pages, int index) {
    return Utf8(static_cast<QTabWidget*>(Of(pages))->tabText(index));
}

int TabCount(const platform::TPageControl* pages) {
    return static_cast<QTabWidget*>(Of(pages))->count();
}

TBounds ShownItemBounds(const TControl* group, int index) {
    const QRect place = ButtonsOf(Of(group)).at(static_cast<std::size_t>(index))->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

int FocusedItem(const TControl* group) {
    const auto buttons = ButtonsOf(Of(group));
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == QApplication::focusWidget())
            return static_cast<int>(i);
    return -1;
}

platform::TBitmap Picture(const TControl* control) {
    return qt::PictureOf(Of(control));
}

TBounds ShownFrame(const platform::TForm& form) {
    const QRect frame = WidgetOf(form)->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

TBounds ShownClient(const platform::TForm& form) {
    // A window's geometry is its client area on the screen.
    const QRect client = WidgetOf(form)->geometry();
    return {client.x(), client.y(), client.width(), client.height()};
}

void AskForSize(const platform::TForm& form, int width, int height) {
    QWidget* window = WidgetOf(form);
    window->windowHandle()->resize(width, height);
    SettleWindow(window);
}

bool HasNativeWidget(const TControl* control) {
    return WidgetOf(control) != nullptr;
}

std::function<bool()> NativeWidgetWatch(const TControl* control) {
    QPointer<QWidget> widget = Of(control);
    return [widget] { return !widget.isNull(); };
}

namespace {

// Qt shows a tool tip in a top-level label of its own class, kept for the next one.
std::vector<QLabel*> ShownTips() {
    std::vector<QLabel*> tips;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            if (auto* label = qobject_cast<QLabel*>(widget))
                tips.push_back(label);
    return tips;
}

} // namespace

std::string ShownNotice(const TControl* control) {
    QWidget* widget = Of(control);
    const QRect field(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (QLabel* tip : ShownTips()) {
        // Just below the field, at its left end.
        const QPoint at = tip->geometry().topLeft();
        if (at.x() >= field.left() && at.x() <= field.left() + 8 && at.y() >= field.bottom() &&
            at.y() <= field.bottom() + 24)
            return Utf8(tip->text());
    }
    return {};
}

int ShownNotices() {
    return static_cast<int>(ShownTips().size());
}

void DismissNotices() {
    QToolTip::hideText();
    // The tip goes a moment after it is told to.
    EXPECT_TRUE(WaitFor([] { return ShownTips().empty(); }, 2000)) << "a tip stays on show";
}

int ShownLineCount(const TControl* control) {
    QWidget* widget = Of(control);
    if (LineOf(widget))
        return 1;
    QTextDocument* document = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        document = plain->document();
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        document = rich->document();
    if (!document) {
        ADD_FAILURE() << "not a field: " << widget->metaObject()->className();
        return 0;
    }
    // A block is broken into lines when it is laid out, which the layout does
    // only when asked for its place.
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);
        lines += block.layout() ? std::max(block.layout()->lineCount(), 1) : 1;
    }
    return lines;
}

bool HasVerticalScrollBar(const TControl* control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(Of(control));
    return area && area->verticalScrollBar()->isVisible();
}

TViewStart ShownViewStart(const TControl* control) {
    auto* plain = qobject_cast<QPlainTextEdit*>(Of(control));
    if (!plain) {
        ADD_FAILURE() << "not a plain text field";
        return {};
    }
    // The character drawn nearest the view's top left corner, inside the
    // document's margin.
    const int margin = static_cast<int>(plain->document()->documentMargin());
    const QTextCursor at = plain->cursorForPosition(QPoint(margin + 1, 1));
    const QTextBlock block = at.block();
    int line = 0;
    for (QTextBlock before = plain->document()->begin(); before != block; before = before.next())
        line += before.layout() ? std::max(before.layout()->lineCount(), 1) : 1;
    const QTextLine shown = block.layout()->lineForTextPosition(at.positionInBlock());
    if (!shown.isValid())
        return {line, at.positionInBlock()};
    return {line + shown.lineNumber(), at.positionInBlock() - shown.textStart()};
}

struct TTextWrites::TWatch {
    QMetaObject::Connection connection;
    int count = 0;
};

TTextWrites::TTextWrites(const TControl* control) : watch_(std::make_unique<TWatch>()) {
    QWidget* widget = Of(control);
    TWatch* watch = watch_.get();
    const auto count = [watch] { ++watch->count; };
    if (QLineEdit* line = LineOf(widget))
        watch->connection = QObject::connect(line, &QLineEdit::textChanged, count);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        watch->connection = QObject::connect(plain, &QPlainTextEdit::textChanged, count);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        watch->connection = QObject::connect(rich, &QTextEdit::textChanged, count);
    else
        ADD_FAILURE() << "not a field: " << widget->metaObject()->className();
}

TTextWrites::~TTextWrites() {
    QObject::disconnect(watch_->connection);
}

int TTextWrites::Count() const {
    return watch_->count;
}

} // namespace driver
