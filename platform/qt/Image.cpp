#include "platform/Image.h"

#include "platform/MessagePos.h"
#include "platform/qt/NativeWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// At a scale of the screen other than 1 a picture pixel covers a pixel and a
// fraction of the device's; which device pixels show which picture pixel is
// decided here, once, for both the drawing and the clicks: device pixel d,
// counted from the picture's first, shows picture pixel floor(d / scale).
int PicturePixelAt(int device, qreal scale) {
    return static_cast<int>(std::floor(device / scale));
}

// The picture's device pixels, counted from the first.
int DeviceExtent(int picturePixels, qreal scale) {
    return static_cast<int>(std::ceil(picturePixels * scale));
}

// The picture in device pixels, each showing the picture pixel that
// PicturePixelAt gives: Qt's own scaling picks another one at some scales.
QImage ScaledUp(const QImage& picture, qreal scale) {
    QImage scaled(DeviceExtent(picture.width(), scale), DeviceExtent(picture.height(), scale),
                  QImage::Format_RGB888);
    for (int y = 0; y < scaled.height(); ++y) {
        const uchar* from =
            picture.constScanLine(std::min(PicturePixelAt(y, scale), picture.height() - 1));
        uchar* to = scaled.scanLine(y);
        for (int x = 0; x < scaled.width(); ++x) {
            const uchar* pixel = from + 3 * std::min(PicturePixelAt(x, scale), picture.width() - 1);
            std::copy(pixel, pixel + 3, to + 3 * x);
        }
    }
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

} // namespace

class TImage::View : public QWidget {
public:
    explicit View(TImage& owner) : owner_(owner) {}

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
        if (scaled_.isNull() || scaled_.devicePixelRatio() != scale)
            scaled_ = ScaledUp(image, scale);
        painter.drawImage(QPointF(0, 0), scaled_);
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
        const bool click = pressed_ && rect().contains(pixel);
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
    // The picture pixel shown at the device pixel under the pointer. The
    // event's point is the device pixel's corner divided by the scale, in
    // the window's coordinates, where this picture may start inside a
    // device pixel: it starts at the device pixel the painter rounds to.
    QPoint PixelAt(const QMouseEvent& event) const {
        const qreal scale = devicePixelRatioF();
        if (scale == 1)
            return event.position().toPoint();
        const QPointF inWindow = event.scenePosition() * scale;
        const QPointF start = QPointF(mapTo(window(), QPoint(0, 0))) * scale;
        return {PicturePixelAt(qRound(inWindow.x()) - qRound(start.x()), scale),
                PicturePixelAt(qRound(inWindow.y()) - qRound(start.y()), scale)};
    }

    TImage& owner_;
    bool pressed_ = false;
    QImage scaled_; // the picture in device pixels, when the scale is not 1
};

TImage::TImage(TComponent* owner) : TControl(owner, qt::Wrap(new View(*this))) {}

TImage::~TImage() = default;

void TImage::Repaint() {
    if (auto* view = qt::As<View>(*this))
        view->Changed();
}

} // namespace platform
