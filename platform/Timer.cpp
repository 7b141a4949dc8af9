#include "platform/Timer.h"

#include "platform/Control.h"

namespace platform {

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart() {
    StopClock();
    // An interval of 0 does not tick at all, rather than as fast as the loop can.
    if (enabled_ && interval_ > 0)
        StartClock();
}

void TTimer::Tick() {
    Dispatch(OnTimer, this);
}

} // namespace platform
