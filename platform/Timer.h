#pragma once
// A repeating timer whose ticks arrive through the message loop, between other events.

#include "platform/Component.h"

#include <memory>

namespace platform {

class TTimer : public TComponent {
public:
    // Enabled from creation, every 1000 ms, until told otherwise.
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    std::string_view ClassName() const override { return "TTimer"; }

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // What the message loop does on each tick; tests call it to tick at once.
    void Tick();

    TNotifyEvent OnTimer;

private:
    void Restart();
    // The backend's parts: the clock ticks every interval_ from now on, or no more.
    void StartClock();
    void StopClock();

    struct Clock; // the backend's timer
    std::unique_ptr<Clock> clock_;
    int interval_ = 1000;
    bool enabled_ = true;
};

} // namespace platform
