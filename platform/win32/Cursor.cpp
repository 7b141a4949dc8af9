#include "platform/Cursor.h"

#include "platform/win32/MessagePos.h"
#include "platform/win32/Win32.h"

namespace platform {

namespace {

// The position of the mouse message being handled, if one is. Win32's own
// GetMessagePos gives the position of whichever message was retrieved last,
// also outside a mouse message's handler, and nothing for a message that was
// sent rather than posted; the message's own point is exact in both cases.
std::optional<TPoint>& MessagePos() {
    static std::optional<TPoint> position;
    return position;
}

} // namespace

TPoint GetCursorPos() {
    POINT point{};
    ::GetCursorPos(&point);
    return {point.x, point.y};
}

TPoint GetMessagePos() {
    return MessagePos().value_or(GetCursorPos());
}

win32::TMessagePosScope::TMessagePosScope(TPoint screen) : outer_(MessagePos()) {
    MessagePos() = screen;
}

win32::TMessagePosScope::~TMessagePosScope() {
    MessagePos() = outer_;
}

} // namespace platform
