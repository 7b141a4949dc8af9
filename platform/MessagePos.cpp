#include "platform/MessagePos.h"

#include "platform/Cursor.h"

namespace platform {

namespace {

// The position of the mouse event being handled, if one is. It is kept here
// rather than asked of the system: Win32's own GetMessagePos gives the
// position of whichever message was retrieved last, also outside a mouse
// message's handler, and nothing for a message that was sent rather than
// posted; the event's own point is exact in both cases.
std::optional<TPoint>& MessagePos() {
    static std::optional<TPoint> position;
    return position;
}

} // namespace

TPoint GetMessagePos() {
    return MessagePos().value_or(GetCursorPos());
}

TMessagePosScope::TMessagePosScope(TPoint screen) : outer_(MessagePos()) {
    MessagePos() = screen;
}

TMessagePosScope::~TMessagePosScope() {
    MessagePos() = outer_;
}

} // namespace platform
