#pragma once
// The position that GetMessagePos gives. Private to the Win32 backend.

#include "platform/Types.h"

#include <optional>

namespace platform::win32 {

// While it lives, GetMessagePos gives `screen`: a control creates one around
// the handlers it runs for a mouse message at that point. Scopes may nest.
class TMessagePosScope {
public:
    explicit TMessagePosScope(TPoint screen);
    ~TMessagePosScope();
    TMessagePosScope(const TMessagePosScope&) = delete;
    TMessagePosScope& operator=(const TMessagePosScope&) = delete;

private:
    std::optional<TPoint> outer_;
};

} // namespace platform::win32
