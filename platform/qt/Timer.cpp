#include "platform/Timer.h"

#include "platform/Control.h"

#include <QTimer>

namespace platform {

struct TTimer::Clock {
    QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), clock_(std::make_unique<Clock>()) {
    // Precise, not coarse: a coarse timer may drift by 5 % of its interval.
    clock_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_->timer, &QTimer::timeout, [this] { Tick(); });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::Restart() {
    clock_->timer.stop();
    // An interval of 0 does not tick at all, rather than as fast as the loop can.
    if (enabled_ && interval_ > 0)
        clock_->timer.start(interval_);
}

void TTimer::Tick() {
    Dispatch(OnTimer, this);
}

} // namespace platform
