#include "platform/Edit.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

namespace platform {

class TEdit::EntryGuard {};

TEdit::TEdit(TComponent* owner)
    : TControl(owner,
               win32::Create<TNativeWidget>(
                   L"Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)),
      guard_(std::make_unique<EntryGuard>()) {
    Widget()->OnNotify = [this](HWND, UINT message, WPARAM wParam,
                                LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && !showing_)
            TakeUserText(win32::Narrow(win32::WindowText(reinterpret_cast<HWND>(lParam))));
        return std::nullopt;
    };
}

TEdit::~TEdit() = default;

void TEdit::ShowText(const String& text) {
    showing_.During([&] { SetWindowTextW(win32::HwndOf(*this), win32::Widen(text).c_str()); });
}

} // namespace platform
