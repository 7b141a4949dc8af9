#include "platform/Memo.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <string_view>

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

// Of a plain edit: a rich edit asks for a point to fill instead.
POINT PointOfCharacter(HWND edit, std::size_t position) {
    const auto at = static_cast<DWORD>(SendMessageW(edit, EM_POSFROMCHAR, position, 0));
    return {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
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

// An edit scrolls down by lines and to the right by the units of its scroll bar.
TMemo::TPlace TMemo::Place() const {
    HWND edit = win32::HwndOf(*this);
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    TPlace place{start, end};
    // The edit gives the selection's ends in order; where the caret is, at
    // its start after a selection made leftwards, shows where it is drawn.
    wchar_t className[8] = {};
    GetClassNameW(edit, className, 8);
    POINT caret{};
    if (start != end && GetFocus() == edit && std::wstring_view(className) == L"Edit" &&
        GetCaretPos(&caret)) {
        const POINT first = PointOfCharacter(edit, start);
        if (caret.x == first.x && caret.y == first.y)
            place = {end, start};
    }
    place.down = static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    SCROLLINFO across{};
    across.cbSize = sizeof(across);
    across.fMask = SIF_POS;
    if (GetScrollInfo(edit, SB_HORZ, &across))
        place.right = across.nPos;
    return place;
}

void TMemo::SetPlace(const TPlace& place) {
    HWND edit = win32::HwndOf(*this);
    // The edit cuts the selection to the text, and leaves the view where it is.
    SendMessageW(edit, EM_SETSEL, place.anchor, static_cast<LPARAM>(place.caret));
    const auto down = static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    SendMessageW(edit, EM_LINESCROLL, 0, place.down - down);
    if (place.right > 0)
        SendMessageW(edit, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, place.right), 0);
}

void TMemo::WriteText(const String& text) {
    SetWindowTextW(win32::HwndOf(*this), win32::ToCrLf(win32::Widen(text)).c_str());
}

} // namespace platform
