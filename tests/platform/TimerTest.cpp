// TTimer: its settings, ticks through the event loop, and Tick() as one tick.

#include "driver/Driver.h"

#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform;

// A new timer starts enabled at 1000 ms, and the setters read back as set, except that a negative
// interval reads back as zero.
TEST(Timer, StartsEnabledEverySecond) {
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    timer.SetInterval(100);
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Interval(), 100);
    EXPECT_FALSE(timer.Enabled());
    timer.SetInterval(-5);
    EXPECT_EQ(timer.Interval(), 0);
}

TEST(Timer, TicksArriveThroughTheEventLoopWhileEnabled) {
    TTimer timer(nullptr);
    int ticks = 0;
    TObject* sender = nullptr;
    timer.OnTimer = [&](TObject* s) {
        ++ticks;
        sender = s;
    };
    timer.SetInterval(20);
    // The 100 ms sleep blocks the thread without delivering events, so the count stays at zero;
    // the ticks then come during driver::WaitFor, and the handler receives the timer itself as
    // sender.
    EXPECT_EQ(ticks, 0); // never from the setter itself
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ticks, 0) << "nothing ticks while no event is delivered";
    ASSERT_TRUE(driver::WaitFor([&] { return ticks >= 3; }, 2000));
    EXPECT_EQ(sender, &timer);

    // Once disabled, 150 ms of waiting adds no ticks; enabling the timer again resumes them.
    timer.SetEnabled(false);
    const int stopped = ticks;
    driver::Wait(150);
    EXPECT_EQ(ticks, stopped);

    timer.SetEnabled(true);
    ASSERT_TRUE(driver::WaitFor([&] { return ticks > stopped; }, 2000));
}

// Two timers tick each for itself; one that is gone ticks no more.
TEST(Timer, EachTimerTicksItsOwnHandler) {
    int fast = 0, slow = 0;
    TTimer slowTimer(nullptr);
    slowTimer.SetInterval(400);
    slowTimer.OnTimer = [&](TObject*) { ++slow; };
    {
        TTimer fastTimer(nullptr);
        fastTimer.SetInterval(20);
        fastTimer.OnTimer = [&](TObject*) { ++fast; };
        ASSERT_TRUE(driver::WaitFor([&] { return fast >= 5; }, 2000));
    }
    const int afterDestruction = fast;
    // Five fast ticks at 20 ms take about 100 ms, well under the slow timer's 400 ms, so it may
    // have ticked once at most.
    EXPECT_LE(slow, 1);
    // fastTimer was destroyed at the end of the block, so this wait must add nothing to fast.
    driver::Wait(100);
    EXPECT_EQ(fast, afterDestruction);
}

TEST(Timer, ZeroIntervalDoesNotTick) {
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(0);
    driver::Wait(100);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, TickRunsTheHandlerAndFlushesTheControls) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    auto* timer = new TTimer(&form);
    // The timer is disabled so that only the explicit Tick() calls count.
    timer->SetEnabled(false);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        edit->Clear();
        edit->SetText(edit->Text() + "0x");
        edit->SetText(edit->Text() + "FF");
    };
    timer->Tick();
    EXPECT_EQ(ticks, 1);
    // The widget shows the handler's final text right after Tick(), with no dispatch in between,
    // so Tick() also flushes the controls.
    EXPECT_EQ(driver::ShownText(edit), "0xFF");
    timer->OnTimer = nullptr;
    timer->Tick(); // no handler: nothing happens
    EXPECT_EQ(ticks, 1);
}
