#include "platform/Timer.h"

#include "platform/Control.h"

#include <QTimer>

namespace platform {

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
    // Precise, not coarse: a coarse timer may drift by 5 % of its interval.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart() {
    timer_->stop();
    // An interval of 0 does not tick at all, rather than as fast as the loop can.
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
}

void TTimer::Tick() { Dispatch(OnTimer, this); }

} // namespace platform
