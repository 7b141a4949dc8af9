#include "platform/Button.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

namespace platform {

TButton::TButton(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(L"Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                                                                  BS_PUSHBUTTON)) {
    TNativeWidget* window = Widget();
    // The mouse and Space: the button tells its parent it was clicked.
    window->OnNotify = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
            Dispatch(OnClick, this);
        return std::nullopt;
    };
    // Enter: in a dialog, the button with the focus is the default one and
    // Enter clicks it; this window is no dialog, so the button takes it itself.
    window->OnMessage = [this](HWND, UINT message, WPARAM wParam,
                               LPARAM lParam) -> std::optional<LRESULT> {
        const bool held = GetKeyState(VK_CONTROL) & 0x8000 || GetKeyState(VK_MENU) & 0x8000 ||
                          GetKeyState(VK_SHIFT) & 0x8000;
        if (message == WM_KEYDOWN && wParam == VK_RETURN && !held) {
            const bool repeated = lParam & (1 << 30);
            if (!repeated)
                Dispatch(OnClick, this);
            return 0;
        }
        if (message == WM_CHAR && wParam == L'\r')
            return 0; // no beep for a key already taken
        return std::nullopt;
    };
}

void TButton::ShowText(const String& text) {
    SetWindowTextW(win32::HwndOf(*this), win32::Widen(text).c_str());
}

} // namespace platform
