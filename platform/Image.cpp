#include "platform/Image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

struct TImage::Bitmap {
    QImage pixels;
    std::unique_ptr<TCanvas> canvas;
};

class TImage::View : public QWidget {
public:
    explicit View(TImage& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner_.bitmap_)
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, owner_.bitmap_->pixels);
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
        if (click)
            Dispatch(owner_.OnClick, &owner_);
    }

private:
    TImage& owner_;
    bool pressed_ = false;
};

TImage::TImage(TComponent* owner) : TControl(owner, new View(*this)) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!bitmap_) {
        QImage white(Width(), Height(), QImage::Format_RGB32);
        white.fill(Qt::white);
        bitmap_ = std::make_unique<Bitmap>(Bitmap{std::move(white), nullptr});
    }
    if (!bitmap_->canvas)
        bitmap_->canvas = std::make_unique<TCanvas>(bitmap_->pixels, [this] {
            if (QWidget* widget = Widget())
                widget->update();
        });
    return *bitmap_->canvas;
}

bool TImage::HasPicture() const { return bitmap_ != nullptr; }

void TImage::LoadPicture(int width, int height, const std::vector<std::uint8_t>& rgb) {
    QImage pixels(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
            pixels.setPixel(x, y, qRgb(rgb.at(at), rgb.at(at + 1), rgb.at(at + 2)));
        }
    bitmap_ = std::make_unique<Bitmap>(Bitmap{std::move(pixels), nullptr});
    if (QWidget* widget = Widget())
        widget->update();
}

} // namespace platform
