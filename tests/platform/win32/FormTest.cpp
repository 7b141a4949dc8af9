// TForm under Win32: the window's frame style, and a maximize asked by a
// program through ShowWindow.

#include "../ShownForm.h"

#include "platform/Edit.h"
#include "platform/win32/NativeWidget.h"

using namespace platform;

// Without the maximize box the frame is still the ordinary resizable one, and
// a program's ShowWindow cannot maximize an auto-sized window either.
TEST_F(ShownForm, WithoutMaximizeBoxTheFrameStaysTheResizableOne) {
    form->SetMaximizeBox(false);
    form->SetAutoSize(true);
    Place<TEdit>(0, 0, 200, 100);
    ShowActive();
    HWND window = win32::WindowOf(*form);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    ShowWindow(window, SW_MAXIMIZE);
    driver::Settle();
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
}
