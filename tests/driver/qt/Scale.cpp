// The test driver on Qt at a scale of the screen: the device pixels the
// window is drawn in, a click at one of them, and how the captions fit.

#include "driver/Driver.h"

#include "platform/Form.h"
#include "platform/qt/NativeWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace driver {

namespace {

using platform::qt::MadeWidget;
using platform::qt::WidgetOf;

qreal ScaleOf(const QWidget* widget) {
    return widget->window()->devicePixelRatioF();
}

// Where a widget's edges lie in its window's device pixels: each at the
// device pixel its designed place rounds to, as Qt clips what it paints.
QRect DeviceRect(const QWidget* widget) {
    if (widget->isWindow()) {
        const qreal scale = ScaleOf(widget);
        return {0, 0, qRound(widget->width() * scale), qRound(widget->height() * scale)};
    }
    const qreal scale = ScaleOf(widget);
    const QPointF corner = widget->mapTo(widget->window(), QPoint(0, 0));
    const QPoint first = (corner * scale).toPoint();
    const QPoint end = ((corner + QPointF(widget->width(), widget->height())) * scale).toPoint();
    return {first, QSize(end.x() - first.x(), end.y() - first.y())};
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The width a one-line field gives its text: inside its frame, from where
// the text starts.
int TextRoom(const QLineEdit* line) {
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth = line->hasFrame()
                           ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line)
                           : 0;
    const QRect contents =
        line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
    const QMargins margins = line->textMargins();
    // QLineEdit draws its text 2 pixels in from the left, up to its
    // contents' right edge.
    return contents.width() - margins.left() - margins.right() - 2;
}

// The width a button gives its caption, beside its round button if it has one.
int CaptionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    return contents.width();
}

} // namespace

double RunScale() {
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    return scale && *scale ? std::atof(scale) : 1.0;
}

double ShownScale(const platform::TForm& form) {
    return WidgetOf(form)->devicePixelRatioF();
}

TBounds DevicePlace(const TControl* control) {
    const QRect place = DeviceRect(MadeWidget(control));
    return {place.x(), place.y(), place.width(), place.height()};
}

platform::TBitmap DevicePicture(const TControl* control) {
    // Grabbed with its window, where its device pixels start where they do on
    // the screen; grabbed alone, they would start at its own corner.
    const QWidget* widget = MadeWidget(control);
    const QImage window = widget->window()->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const QImage shown = window.copy(DeviceRect(widget));
    platform::TBitmap picture{shown.width(), shown.height(), {}};
    for (int y = 0; y < shown.height(); ++y) {
        const uchar* row = shown.constScanLine(y);
        picture.Rgb.insert(picture.Rgb.end(), row, row + shown.width() * 3);
    }
    return picture;
}

// The window system gives Qt the point of a device pixel as its corner
// divided by the scale.
void ClickAtDevicePixel(const TControl* control, TPoint device) {
    QWidget* widget = MadeWidget(control);
    const qreal scale = ScaleOf(widget);
    const QRect place = DeviceRect(widget);
    const QPointF scene = QPointF(place.topLeft() + QPoint(device.X, device.Y)) / scale;
    const QPointF local = scene - QPointF(widget->mapTo(widget->window(), QPoint(0, 0)));
    const QPointF global = QPointF(widget->window()->mapToGlobal(QPoint(0, 0))) + scene;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, scene, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

platform::TColor MarginColour(const TControl* image) {
    // The device pixel just right of the control, at its middle row.
    const QWidget* widget = MadeWidget(image);
    const QRect place = DeviceRect(widget);
    const QImage window = widget->window()->grab().toImage();
    const QRgb beside = window.pixel(place.right() + 1, place.center().y());
    return platform::RGB(static_cast<std::uint8_t>(qRed(beside)),
                         static_cast<std::uint8_t>(qGreen(beside)),
                         static_cast<std::uint8_t>(qBlue(beside)));
}

std::vector<TFit> ShownFits(const platform::TForm& form) {
    std::vector<TFit> fits;
    QWidget* window = WidgetOf(form);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isVisible())
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        const auto width = [&metrics](const QString& text) {
            return metrics.horizontalAdvance(text);
        };
        // A field draws its text from the left of its text area, scrolled
        // only where the text's ink would not fit: how far the ink reaches.
        const auto ink = [&metrics](const QString& text) {
            const QRect bounds = metrics.boundingRect(text);
            return bounds.x() + bounds.width();
        };
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const int room = combo->lineEdit() ? TextRoom(combo->lineEdit()) : combo->width();
            for (int item = 0; item < combo->count(); ++item)
                fits.push_back(
                    {"item " + Utf8(combo->itemText(item)), width(combo->itemText(item)), room});
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < bar->count(); ++tab) {
                const QRect place = bar->tabRect(tab);
                // Tabs scrolled out of the bar (the bar scrolls them with arrows) show nothing.
                if (!bar->rect().intersects(place))
                    continue;
                fits.push_back(
                    {"tab " + Utf8(bar->tabText(tab)), width(bar->tabText(tab)), place.width()});
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            const QRect contents = label->contentsRect();
            fits.push_back({Utf8(label->text()), width(label->text()), contents.width()});
            fits.push_back(
                {"the height of " + Utf8(label->text()), metrics.height(), contents.height()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && qobject_cast<QTabBar*>(button->parent()) == nullptr)
                fits.push_back({Utf8(button->text()), width(button->text()), CaptionRoom(button)});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty())
                fits.push_back({Utf8(group->title()), width(group->title()), group->width()});
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (!line->text().isEmpty() && qobject_cast<QComboBox*>(line->parent()) == nullptr)
                fits.push_back({Utf8(line->text()), ink(line->text()), TextRoom(line)});
        }
    }
    return fits;
}

TBounds WorkArea(const platform::TForm& form) {
    const QRect area = WidgetOf(form)->screen()->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

} // namespace driver
