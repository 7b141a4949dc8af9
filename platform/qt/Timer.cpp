#include "platform/Timer.h"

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

void TTimer::StartClock() {
    clock_->timer.start(interval_);
}

void TTimer::StopClock() {
    clock_->timer.stop();
}

} // namespace platform
