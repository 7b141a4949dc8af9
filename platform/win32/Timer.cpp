#include "platform/Timer.h"

#include "platform/win32/NativeWidget.h"

#include <map>

namespace platform {

namespace {

// Windows hands every tick to one callback with the timer's number. Only
// running timers are listed: a tick Windows posted before the timer was
// stopped may still arrive afterwards, and is no tick.
std::map<UINT_PTR, TTimer*>& RunningTimers() {
    static std::map<UINT_PTR, TTimer*> timers;
    return timers;
}

void CALLBACK TimerTicked(HWND, UINT, UINT_PTR id, DWORD) {
    if (const auto found = RunningTimers().find(id); found != RunningTimers().end())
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
    Restart();
}

TTimer::~TTimer() {
    StopClock();
}

void TTimer::StartClock() {
    SetTimer(win32::ParkingWindow(), clock_->id, static_cast<UINT>(interval_), TimerTicked);
    RunningTimers().emplace(clock_->id, this);
    clock_->running = true;
}

void TTimer::StopClock() {
    if (!clock_->running)
        return;
    KillTimer(win32::ParkingWindow(), clock_->id);
    RunningTimers().erase(clock_->id);
    clock_->running = false;
}

} // namespace platform
