#include "platform/win32/BalloonTip.h"

#include <commctrl.h>

#include <algorithm>

namespace platform::win32 {

BOOL(WINAPI* FieldBeep)(UINT type) = MessageBeep;

namespace {

// The field's timer that ends the tip; the edit control's own timers are
// small numbers.
constexpr UINT_PTR HideTimer = 0x7A4E;
// About as long as a tool tip with a line of text stays.
constexpr UINT ShownMilliseconds = 10000;

bool IsModifier(WPARAM key) {
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN ||
           key == VK_RWIN || key == VK_CAPITAL;
}

// Where the stem points, in screen pixels: the bottom edge of the field,
// below the caret when the field has it.
POINT StemPoint(HWND field) {
    RECT client{};
    GetClientRect(field, &client);
    POINT stem{0, client.bottom};
    POINT caret{};
    if (GetFocus() == field && GetCaretPos(&caret))
        stem.x = std::clamp(caret.x, client.left, client.right);
    ClientToScreen(field, &stem);
    return stem;
}

} // namespace

TBalloonTip::~TBalloonTip() {
    Hide();
}

void TBalloonTip::Show(HWND field, const std::wstring& text) {
    Hide();
    // Owned by the field's top-level window: it stays above it, and goes with it.
    tip_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(field, GA_ROOT),
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tip_)
        return;
    field_ = field;
    text_ = text;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = field;
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    tool.lpszText = text_.data();
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    const POINT stem = StemPoint(field);
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(stem.x, stem.y));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetTimer(field, HideTimer, ShownMilliseconds, nullptr);
}

void TBalloonTip::Hide() {
    if (!tip_)
        return;
    // The owner's end may have taken the tip with it already.
    if (IsWindow(tip_))
        DestroyWindow(tip_);
    if (IsWindow(field_))
        KillTimer(field_, HideTimer);
    tip_ = field_ = nullptr;
}

bool TBalloonTip::Message(HWND field, UINT message, WPARAM wParam) {
    if (!tip_ || field != field_)
        return false;
    switch (message) {
    case WM_TIMER:
        if (wParam != HideTimer)
            return false;
        Hide();
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (!IsModifier(wParam))
            Hide();
        return false;
    case WM_KILLFOCUS:
    case WM_DESTROY:
    case EM_HIDEBALLOONTIP:
        Hide();
        return false;
    default:
        return false;
    }
}

} // namespace platform::win32
