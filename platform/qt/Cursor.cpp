#include "platform/Cursor.h"

#include "platform/qt/MessagePos.h"

#include <QCursor>

namespace platform {

namespace {

// The position of the mouse event being handled, if one is.
std::optional<TPoint>& MessagePos() {
    static std::optional<TPoint> position;
    return position;
}

} // namespace

TPoint GetCursorPos() {
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

TPoint GetMessagePos() {
    return MessagePos().value_or(GetCursorPos());
}

qt::TMessagePosScope::TMessagePosScope(TPoint screen) : outer_(MessagePos()) {
    MessagePos() = screen;
}

qt::TMessagePosScope::~TMessagePosScope() {
    MessagePos() = outer_;
}

} // namespace platform
