#include "platform/Timer.h"

#include "platform/web/Dom.h"

#include <emscripten/emscripten.h>

namespace platform {

struct TTimer::Clock {
    int handle = 0; // the page's interval; 0 while stopped
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), clock_(std::make_unique<Clock>()) {
    Restart();
}

TTimer::~TTimer() {
    StopClock();
}

void TTimer::StartClock() {
    clock_->handle = znk_start_timer(this, interval_);
}

void TTimer::StopClock() {
    if (clock_->handle)
        znk_stop_timer(clock_->handle);
    clock_->handle = 0;
}

} // namespace platform

// The page's interval names the timer, which stops it before it goes.
extern "C" EMSCRIPTEN_KEEPALIVE void znakomer_web_tick(void* timer) {
    static_cast<platform::TTimer*>(timer)->Tick();
}
