#include "platform/Label.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

// A label is never narrower than its caption, as the VCL's labels, which
// size themselves to their captions, never are: the designed widths are the
// captions' in the classic faces at 96 dpi, and the faces with their metrics
// (or a denser screen, whose fonts are rounded to whole pixels) draw some a
// few pixels wider. It grows to the right, its place and height as designed.
struct LabelWindow : TNativeWidget {
    // Device pixels, as placed.
    int designedWidth = 0;

    RECT CreationPlace(const RECT& place) override {
        designedWidth = place.right - place.left;
        return place; // no caption yet, nor a font
    }

    void PlaceOnDevice(const RECT& place) override {
        designedWidth = place.right - place.left;
        RECT widened = place;
        widened.right = widened.left + std::max(designedWidth, CaptionWidth());
        TNativeWidget::PlaceOnDevice(widened);
    }

    // Once the caption or its font changed.
    void Fit() {
        RECT place{};
        GetWindowRect(hwnd, &place);
        MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
        const int width = std::max(designedWidth, CaptionWidth());
        if (width != place.right - place.left)
            SetWindowPos(hwnd, nullptr, 0, 0, width, place.bottom - place.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    int CaptionWidth() const {
        const std::wstring caption = win32::WindowText(hwnd);
        if (caption.empty())
            return 0;
        HDC dc = GetDC(hwnd);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(hwnd, dc);
        return size.cx;
    }
};

} // namespace

// Captions are shown as typed, on one line: several spaces in a row keep their
// width, and an ampersand is a character.
TLabel::TLabel(TComponent* owner)
    : TControl(owner, win32::Create<LabelWindow>(L"Static", WS_CHILD | WS_VISIBLE |
                                                                SS_LEFTNOWORDWRAP | SS_NOPREFIX)) {
    auto& native = static_cast<LabelWindow&>(*Widget());
    native.OnMessage = [&native](HWND hwnd, UINT message, WPARAM wParam,
                                 LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_SETTEXT && message != WM_SETFONT)
            return std::nullopt;
        const LRESULT result = win32::CallOriginal(hwnd, message, wParam, lParam);
        native.Fit();
        return result;
    };
}

void TLabel::ShowText(const String& text) {
    SetWindowTextW(win32::HwndOf(*this), win32::Widen(text).c_str());
}

} // namespace platform
