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
    text_ = text;
    EDITBALLOONTIP own{};
    own.cbStruct = sizeof own;
    own.pszTitle = L"";
    own.pszText = text_.c_str();
    own.ttiIcon = TTI_NONE;
    if (!SendMessageW(field, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&own))) {
        // Owned by the field's top-level window: it stays above it.
        tip_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               GetAncestor(field, GA_ROOT), nullptr, GetModuleHandleW(nullptr),
                               nullptr);
        if (!tip_)
            return;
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
    field_ = field;
    WatchWindowOf(field);
}

void TBalloonTip::Hide() {
    StopWatching();
    HWND tip = tip_, field = field_;
    tip_ = field_ = nullptr;
    if (!tip)
        return;
    // The owner's end may have taken the tip with it already.
    if (IsWindow(tip))
        DestroyWindow(tip);
    if (IsWindow(field))
        KillTimer(field, HideTimer);
}

void TBalloonTip::WatchWindowOf(HWND field) {
    window_ = GetAncestor(field, GA_ROOT);
    GetWindowRect(field, &fieldPlace_);
    // One subclass for each tip: two fields may show theirs at once.
    if (window_ && !SetWindowSubclass(window_, WindowMessage, reinterpret_cast<UINT_PTR>(this),
                                      reinterpret_cast<DWORD_PTR>(this)))
        window_ = nullptr;
}

void TBalloonTip::StopWatching() {
    if (window_)
        RemoveWindowSubclass(window_, WindowMessage, reinterpret_cast<UINT_PTR>(this));
    window_ = nullptr;
}

LRESULT CALLBACK TBalloonTip::WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
    auto& tip = *reinterpret_cast<TBalloonTip*>(self);
    if (message == WM_NCDESTROY) {
        tip.StopWatching();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_WINDOWPOSCHANGED && tip.field_) {
        // Moved, minimized, or laid out anew at another density.
        RECT place{};
        GetWindowRect(tip.field_, &place);
        if (!EqualRect(&place, &tip.fieldPlace_)) {
            if (!tip.tip_)
                SendMessageW(tip.field_, EM_HIDEBALLOONTIP, 0, 0);
            tip.Hide();
        }
    }
    return result;
}

bool TBalloonTip::Message(HWND field, UINT message, WPARAM wParam) {
    if (!field_ || field != field_)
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
