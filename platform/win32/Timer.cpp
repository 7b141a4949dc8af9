#include "platform/Timer.h"

#include "platform/win32/NativeWidget.h"

#include <map>

namespace platform {

namespace {

// Windows hands every tick to one callback with the timer's number.
std::map<UINT_PTR, TTimer*>& Timers() {
    static std::map<UINT_PTR, TTimer*> timers;
    return timers;
}

void CALLBACK TimerTicked(HWND, UINT, UINT_PTR id, DWORD) {
    if (const auto found = Timers().find(id); found != Timers().end())
        found->second->Tick();
}

} // namespace

struct TTimer::Clock {
    UINT_PTR id = 0;
    bool running = false;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), clock_(std::make_unique<Clock>()) {
    static UINT_PTR lastId = 0;
    clock_->id = ++lastId;
    Timers().emplace(clock_->id, this);
    Restart();
}

TTimer::~TTimer() {
    if (clock_->running)
        KillTimer(win32::ParkingWindow(), clock_->id);
    Timers().erase(clock_->id);
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart() {
    if (clock_->running)
        KillTimer(win32::ParkingWindow(), clock_->id);
    // An interval of 0 does not tick at all, rather than as fast as the loop can.
    clock_->running = enabled_ && interval_ > 0;
    if (clock_->running)
        SetTimer(win32::ParkingWindow(), clock_->id, static_cast<UINT>(interval_), TimerTicked);
}

void TTimer::Tick() { Dispatch(OnTimer, this); }

} // namespace platform
