// A combo box's hint on Win32: the field inside it is a window of its own,
// and the pointer resting there brings up the same hint.

#include "platform/ComboBox.h"
#include "platform/win32/Hints.h"
#include "platform/win32/NativeWidget.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// The hint registered for a window, empty when there is none.
std::wstring HintOf(HWND hwnd) {
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
    tool.lpszText = text;
    SendMessageW(win32::HintWindow(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return text;
}

HWND FieldOf(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(combo, &info);
    return info.hwndItem;
}

} // namespace

TEST(Hint, IsRegisteredOverTheComboBoxsFieldToo) {
    TComboBox combo(nullptr);
    combo.SetHint("Номер порта");
    combo.SetShowHint(true);
    HWND field = FieldOf(win32::WindowOf(&combo));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(HintOf(field), L"Номер порта");
    combo.SetHint("другой");
    EXPECT_EQ(HintOf(field), L"другой");
    combo.SetShowHint(false);
    EXPECT_EQ(HintOf(field), L"");
}
