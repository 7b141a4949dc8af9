#include "platform/Memo.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

namespace platform {

namespace {

constexpr DWORD MemoStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;

// Word wrap and scroll bars are fixed when an edit window is created, so a
// change of either builds the window anew, once there is one.
void Restyle(TNativeWidget& native, DWORD clear, DWORD set) {
    if (!native.hwnd) {
        native.style = (native.style & ~clear) | set;
        return;
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongW(native.hwnd, GWL_STYLE));
    const DWORD wanted = (style & ~clear) | set;
    if (wanted == style)
        return;
    wchar_t className[32] = {};
    GetClassNameW(native.hwnd, className, 32);
    win32::Recreate(native, className, wanted & ~WS_VISIBLE,
                    static_cast<DWORD>(GetWindowLongW(native.hwnd, GWL_EXSTYLE)));
}

} // namespace

TMemo::TMemo(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(L"Edit", MemoStyle, WS_EX_CLIENTEDGE)) {
    Widget()->OnNotify = [this](HWND, UINT message, WPARAM wParam,
                                LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && !showing_)
            TakeUserText(
                win32::Narrow(win32::FromCrLf(win32::WindowText(reinterpret_cast<HWND>(lParam)))));
        return std::nullopt;
    };
}

void TMemo::SetWordWrap(bool wrap) {
    Restyle(*Widget(), ES_AUTOHSCROLL, wrap ? 0 : ES_AUTOHSCROLL);
}

void TMemo::ShowScrollBars(bool vertical, bool horizontal) {
    Restyle(*Widget(), WS_VSCROLL | WS_HSCROLL,
            (vertical ? WS_VSCROLL : 0) | (horizontal ? WS_HSCROLL : 0));
}

void TMemo::ShowText(const String& text) {
    showing_.During(
        [&] { SetWindowTextW(win32::HwndOf(*this), win32::ToCrLf(win32::Widen(text)).c_str()); });
}

} // namespace platform
