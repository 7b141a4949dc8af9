#include "platform/Image.h"

#include "platform/MessagePos.h"
#include "platform/PictureScale.h"
#include "platform/qt/NativeWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// A place on the device from the corners of a rectangle in device
// coordinates: each edge at the device pixel it rounds to, as Qt rounds a
// widget's edges when it clips what the widget paints.
QRect DevicePlace(QPointF first, QPointF end) {
    const QPoint from = first.toPoint(), to = end.toPoint();
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

} // namespace

class TImage::View : public QWidget {
public:
    View(TImage& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

    // The picture changed: draw it anew.
    void Changed() {
        scaled_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TBitmap* picture = owner_.Picture();
        if (!picture)
            return;
        // A view of the bitmap's own bytes, no copy.
        const QImage image(picture->Rgb.data(), picture->Width, picture->Height, picture->Width * 3,
                           QImage::Format_RGB888);
        QPainter painter(this);
        const qreal scale = devicePixelRatioF();
        if (scale == 1) {
            painter.drawImage(0, 0, image);
            return;
        }
        // Where the control's device pixels start depends on where it is
        // painted: in its window, or grabbed alone.
        const QTransform toDevice = painter.deviceTransform();
        const QRect place =
            DevicePlace(toDevice.map(QPointF(0, 0)), toDevice.map(QPointF(width(), height())));
        const TPictureScale shown = ScaleIn(scale, place.size());
        if (scaled_.size() != ScaledSize(image, shown))
            scaled_ = ScaledUp(image, shown);
        // From here one unit is one device pixel, counted from the control's
        // first. The margin the centring leaves shows what lies under the
        // control, the page around it, as where the picture ends short of
        // the control at a scale of 1.
        painter.setWorldTransform(QTransform(1 / scale, 0, 0, 1 / scale,
                                             (place.x() - toDevice.dx()) / scale,
                                             (place.y() - toDevice.dy()) / scale));
        painter.drawImage(QPoint(shown.Origin().X, shown.Origin().Y), scaled_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            pressed_ = true;
    }

    // Qt's default turns a double-click into another press; here it is none.
    void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint pixel = PixelAt(*event);
        // In the margin the pixel lies outside the control as designed. The
        // release still comes here when the page turned away meanwhile: the
        // pointer is then over what the other page shows there.
        const bool click = pressed_ && isVisible() && rect().contains(pixel);
        pressed_ = false;
        if (!click)
            return;
        // The handler may run well after the release, the pointer gone
        // elsewhere; it finds the pixel through the screen point whose
        // client point it is.
        const QPoint released = mapToGlobal(pixel);
        const TMessagePosScope message({released.x(), released.y()});
        Dispatch(owner_.OnClick, &owner_);
    }

private:
    // What is scaled is the control as designed, its picture at the top-left
    // corner, so that at a scale of 1 it is shown as it was drawn.
    TPictureScale ScaleIn(qreal scale, QSize place) const {
        return TPictureScale(scale, width(), height(), place.width(), place.height());
    }

    // The picture in device pixels, as far as the control shows it.
    QSize ScaledSize(const QImage& picture, const TPictureScale& shown) const {
        return QSize(std::min(picture.width(), width()), std::min(picture.height(), height())) *
               shown.Factor();
    }

    // Each device pixel showing the picture pixel that a click there finds.
    QImage ScaledUp(const QImage& picture, const TPictureScale& shown) const {
        QImage scaled(ScaledSize(picture, shown), QImage::Format_RGB888);
        for (int y = 0; y < scaled.height(); ++y) {
            uchar* to = scaled.scanLine(y);
            for (int x = 0; x < scaled.width(); ++x) {
                const TPoint pixel = shown.PixelAt({shown.Origin().X + x, shown.Origin().Y + y});
                const uchar* from = picture.constScanLine(pixel.Y) + 3 * pixel.X;
                std::copy(from, from + 3, to + 3 * x);
            }
        }
        return scaled;
    }

    // The pixel of the control as designed shown at the device pixel under
    // the pointer, by the rule the drawing follows. The event's point is the
    // device pixel's corner divided by the scale, in the window's coordinates.
    QPoint PixelAt(const QMouseEvent& event) const {
        const qreal scale = devicePixelRatioF();
        if (scale == 1)
            return event.position().toPoint();
        const QRect place =
            DevicePlace(QPointF(mapTo(window(), QPoint(0, 0))) * scale,
                        QPointF(mapTo(window(), QPoint(width(), height()))) * scale);
        const QPoint device = (event.scenePosition() * scale).toPoint() - place.topLeft();
        const TPoint pixel = ScaleIn(scale, place.size()).PixelAt({device.x(), device.y()});
        return {pixel.X, pixel.Y};
    }

    TImage& owner_;
    bool pressed_ = false;
    QImage scaled_; // the picture in device pixels, when the scale is not 1
};

TImage::TImage(TComponent* owner)
    : TControl(owner, qt::Later([this](QWidget* parent) { return new View(*this, parent); })) {}

TImage::~TImage() = default;

void TImage::Repaint() {
    if (auto* view = qt::As<View>(*this))
        view->Changed();
}

} // namespace platform
