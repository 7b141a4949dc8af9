#pragma once
// The position that GetMessagePos gives. Private to the Qt backend.

#include "platform/Types.h"

#include <optional>

namespace platform::qt {

// While it lives, GetMessagePos gives `screen`: a control creates one around
// the handlers it runs for a mouse event at that point. Scopes may nest.
class TMessagePosScope {
public:
    explicit TMessagePosScope(TPoint screen);
    ~TMessagePosScope();
    TMessagePosScope(const TMessagePosScope&) = delete;
    TMessagePosScope& operator=(const TMessagePosScope&) = delete;

private:
    std::optional<TPoint> outer_;
};

} // namespace platform::qt
