#include "platform/Image.h"

#include "platform/MessagePos.h"
#include "platform/qt/NativeWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

class TImage::View : public QWidget {
public:
    explicit View(TImage& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const TBitmap* picture = owner_.Picture();
        if (!picture)
            return;
        // A view of the bitmap's own bytes, no copy.
        const QImage image(picture->Rgb.data(), picture->Width, picture->Height, picture->Width * 3,
                           QImage::Format_RGB888);
        QPainter painter(this);
        painter.drawImage(0, 0, image);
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
        const bool click = pressed_ && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (!click)
            return;
        // The handler may run well after the release, the pointer gone elsewhere.
        const QPoint released = event->globalPosition().toPoint();
        const TMessagePosScope message({released.x(), released.y()});
        Dispatch(owner_.OnClick, &owner_);
    }

private:
    TImage& owner_;
    bool pressed_ = false;
};

TImage::TImage(TComponent* owner) : TControl(owner, qt::Wrap(new View(*this))) {}

TImage::~TImage() = default;

void TImage::Repaint() {
    if (QWidget* widget = qt::WidgetOf(*this))
        widget->update();
}

} // namespace platform
