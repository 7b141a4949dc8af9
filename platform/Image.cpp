/*
 * Gives an image control a picture and a canvas that draws on it, both created only on first need.
 * The canvas is bound to the current picture and repaints the control through its callback, so
 * loading a new picture also drops the old canvas.
 */
#include "platform/Image.h"

#include <stdexcept>

namespace platform {

TCanvas& TImage::Canvas() {
    if (!picture_)
        picture_ = std::make_unique<TBitmap>(TBitmap::Filled(Width(), Height(), clWhite));
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(*picture_, [this] { Repaint(); });
    return *canvas_;
}

void TImage::LoadPicture(int width, int height, const std::vector<std::uint8_t>& rgb) {
    // A 2 by 3 picture needs 18 bytes; the check runs before anything is replaced, so a rejected
    // call leaves the old picture shown.
    if (width < 0 || height < 0 ||
        rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        throw std::invalid_argument("TImage::LoadPicture: the pixels do not match the size");
    // A new picture comes with a fresh canvas: default pen and brush.
    canvas_.reset();
    picture_ = std::make_unique<TBitmap>(TBitmap{width, height, rgb});
    Repaint();
}

} // namespace platform
