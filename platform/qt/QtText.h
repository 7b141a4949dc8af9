#pragma once
// Conversions between the platform's value types and Qt's. Private to the Qt backend.

#include "platform/Types.h"

#include <QColor>
#include <QString>

namespace platform {

inline QString ToQString(const String& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline String FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}
inline QColor ToQColor(TColor color) {
    return QColor::fromRgb(static_cast<QRgb>(color));
}

} // namespace platform
