#include "platform/Label.h"

#include "platform/win32/NativeWidget.h"
#include "platform/win32/WideText.h"

namespace platform {

// Captions are shown as typed, on one line: several spaces in a row keep their
// width, an ampersand is a character, and a caption wider than its label is cut off.
TLabel::TLabel(TComponent* owner)
    : TControl(owner, win32::Create<TNativeWidget>(
                          L"Static", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX)) {}

void TLabel::ShowText(const String& text) {
    SetWindowTextW(win32::HwndOf(*this), win32::Widen(text).c_str());
}

} // namespace platform
