/*
 * Reads the pointer's screen position from Qt.
 */
#include "platform/Cursor.h"

#include <QCursor>

namespace platform {

TPoint GetCursorPos() {
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

} // namespace platform
