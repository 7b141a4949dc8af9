#pragma once
// Conversions between the platform's value types and Qt's. Private to the Qt backend.

#include "platform/Types.h"

#include <QColor>
#include <QString>

#include <string_view>

namespace platform {

inline QString ToQString(const String& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline String FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}
// A view of the text's UTF-16, valid while the text lives unchanged.
inline std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
inline QString FromUtf16(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}
inline QColor ToQColor(TColor color) {
    return QColor::fromRgb(static_cast<QRgb>(color));
}

} // namespace platform
