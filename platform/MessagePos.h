#pragma once
// The position that GetMessagePos gives, kept by the backends' pictures
// around the handlers they run for a mouse event.

#include "platform/Types.h"

#include <optional>

namespace platform {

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

} // namespace platform
