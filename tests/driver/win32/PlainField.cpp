// The toolkit's plain field on Win32: an EDIT window of Windows' own, in the
// style, font and margins of the program's field it stands beside, given its
// input as the driver gives the program's fields theirs.

#include "driver/Driver.h"

#include "Input.h"
#include "Screen.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

#include <gtest/gtest.h>

namespace driver {

struct TPlainField::TNative {
    HWND hwnd = nullptr;
};

TPlainField::TPlainField(const TControl* like, TBounds place, int maxLength)
    : native_(std::make_unique<TNative>()) {
    HWND model = platform::win32::WindowOf(like);
    if (!model) {
        ADD_FAILURE() << "the control has no window";
        return;
    }
    // The styles say the kind of field and its look; the program's rules live
    // elsewhere, in the window's procedure.
    const auto style = static_cast<DWORD>(GetWindowLongW(model, GWL_STYLE)) & ~ES_READONLY;
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(model, GWL_EXSTYLE));
    HWND field = CreateWindowExW(
        exStyle, L"Edit", wintest::TextOf(model).c_str(), style | WS_VISIBLE, place.left, place.top,
        place.width, place.height, GetParent(model), nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(field, nullptr);
    SendMessageW(field, WM_SETFONT, SendMessageW(model, WM_GETFONT, 0, 0), FALSE);
    const auto margins = static_cast<DWORD>(SendMessageW(model, EM_GETMARGINS, 0, 0));
    SendMessageW(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(LOWORD(margins), HIWORD(margins)));
    SendMessageW(field, EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    native_->hwnd = field;
    wintest::Pump();
}

TPlainField::~TPlainField() {
    if (native_->hwnd)
        DestroyWindow(native_->hwnd);
}

void TPlainField::Click(TPoint p) {
    wintest::Click(native_->hwnd, {p.X, p.Y});
}

std::string TPlainField::Text() const {
    return platform::win32::Narrow(platform::win32::FromCrLf(wintest::TextOf(native_->hwnd)));
}

platform::TBitmap TPlainField::Picture() const {
    return wintest::PictureOf(native_->hwnd);
}

} // namespace driver
