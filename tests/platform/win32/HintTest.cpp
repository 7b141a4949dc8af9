// A control's hint shows on hover only while ShowHint is on.

#include "Win32ShownForm.h"

#include "platform/ComboBox.h"
#include "platform/Image.h"
#include "platform/win32/Hints.h"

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

TEST(Hint, IsRegisteredOnlyWhileShowHintIsOn) {
    TComboBox combo(nullptr);
    combo.SetHint("Номер порта");
    EXPECT_EQ(HintOf(Hwnd(&combo)), L"");
    combo.SetShowHint(true);
    EXPECT_EQ(HintOf(Hwnd(&combo)), L"Номер порта");
    EXPECT_EQ(HintOf(FieldOf(Hwnd(&combo))), L"Номер порта") << "over the field too";
    combo.SetHint("другой");
    EXPECT_EQ(HintOf(Hwnd(&combo)), L"другой");
    combo.SetShowHint(false);
    EXPECT_EQ(HintOf(Hwnd(&combo)), L"");
    EXPECT_EQ(HintOf(FieldOf(Hwnd(&combo))), L"");

    TImage image(nullptr);
    image.SetShowHint(true); // on, but with no hint set
    EXPECT_EQ(HintOf(Hwnd(&image)), L"");
}

// Resting the pointer on the control brings the hint up.
TEST_F(Win32ShownForm, HintShowsWhenThePointerRestsOnTheControl) {
    auto* combo = Place<TComboBox>(20, 20, 60, 21);
    combo->Items().Add("0");
    combo->SetHint("Номер порта");
    combo->SetShowHint(true);
    auto* quiet = Place<TComboBox>(20, 80, 60, 21);
    quiet->SetHint("не видно");
    ShowActive();

    wintest::PointAt(Hwnd(quiet), {10, 10});
    wintest::PointAt(Hwnd(quiet), {12, 10});
    wintest::Wait(1200);
    EXPECT_FALSE(IsWindowVisible(win32::HintWindow()));

    wintest::PointAt(Hwnd(combo), {10, 10});
    wintest::PointAt(Hwnd(combo), {12, 10});
    EXPECT_TRUE(
        wintest::WaitFor([] { return IsWindowVisible(win32::HintWindow()) != FALSE; }, 3000));
    EXPECT_EQ(wintest::TextOf(win32::HintWindow()), L"Номер порта");
}
