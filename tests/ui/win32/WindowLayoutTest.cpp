// A resize by the frame, as Windows shows it.

#include "../FormFixture.h"

#include "Input.h"

#include "platform/win32/NativeWidget.h"

using namespace platform;
using platform::win32::WindowOf;

// Wine draws the frame itself here, so its edge can be dragged as a user drags it.
TEST_F(FormTest, DraggingTheFrameLeavesTheSize) {
    HWND window = WindowOf(Form1);
    RECT outer;
    GetWindowRect(window, &outer);
    const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
    const LONG middle = (outer.top + outer.bottom) / 2;
    wintest::Drag({outer.right - 2, middle}, {outer.right + 100, middle});
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.bottom - outer.top, height);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 425);
    EXPECT_EQ(client.bottom, 225);
}
