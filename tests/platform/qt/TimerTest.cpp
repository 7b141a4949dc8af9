// TTimer: its settings, ticks through the message loop, and Tick() as one tick.

#include "platform/Timer.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/qt/NativeWidget.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using platform::qt::WidgetOf;

using namespace platform;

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
    EXPECT_EQ(ticks, 0); // never from the setter itself
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    EXPECT_EQ(sender, &timer);

    timer.SetEnabled(false);
    const int stopped = ticks;
    // The 150 ms wait covers seven 20 ms intervals, so a timer still running would have raised the
    // count.
    QTest::qWait(150);
    EXPECT_EQ(ticks, stopped);

    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > stopped; }, 2000));
}

// An enabled timer with interval 0 stays silent: no tick arrives within 100 ms.
TEST(Timer, ZeroIntervalDoesNotTick) {
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(0);
    QTest::qWait(100);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, TickRunsTheHandlerAndFlushesTheControls) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    auto* timer = new TTimer(&form);
    // Disabled so the loop raises no ticks of its own and the handler runs only through the
    // explicit Tick calls.
    timer->SetEnabled(false);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        // Clear then two appends rebuild the text in steps, as the field reads "" then "0x" then
        // "0xFF"; the widget check after Tick shows that Tick flushes the controls once the
        // handler returns.
        edit->Clear();
        edit->SetText(edit->Text() + "0x");
        edit->SetText(edit->Text() + "FF");
    };
    timer->Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(edit))->text(), "0xFF");
    // With a null handler Tick runs nothing, so the count stays at 1.
    timer->OnTimer = nullptr;
    timer->Tick(); // no handler: nothing happens
    EXPECT_EQ(ticks, 1);
}
