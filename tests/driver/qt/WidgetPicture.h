#pragma once
// A widget's picture as the Qt driver reads it back: what the widget draws of
// itself now, every paint waiting included.

#include "platform/Bitmap.h"

#include <QImage>
#include <QWidget>

namespace driver::qt {

inline platform::TBitmap PictureOf(QWidget* widget) {
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB888);
    platform::TBitmap picture{shown.width(), shown.height(), {}};
    picture.Rgb.reserve(static_cast<std::size_t>(shown.width() * shown.height() * 3));
    for (int y = 0; y < shown.height(); ++y) {
        const uchar* row = shown.constScanLine(y);
        picture.Rgb.insert(picture.Rgb.end(), row, row + shown.width() * 3);
    }
    return picture;
}

} // namespace driver::qt
