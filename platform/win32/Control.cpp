#include "platform/Control.h"

#include "platform/win32/Fonts.h"
#include "platform/win32/Hints.h"
#include "platform/win32/NativeWidget.h"

namespace platform {

using win32::HwndOf;

namespace {

// A window shows its parent's font until it is given one of its own, and so
// do the windows inside it, as in the VCL; Windows itself passes nothing on.
void PassFontOn(HWND hwnd, HFONT font, COLORREF color) {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        TNativeWidget* native = win32::NativeOf(child);
        if (native && native->ownFont)
            continue;
        if (native) {
            native->font = font;
            native->textColor = color;
        }
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        PassFontOn(child, font, color);
    }
}

void ShowFont(TNativeWidget& native) {
    SendMessageW(native.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native.font), TRUE);
    PassFontOn(native.hwnd, native.font, native.textColor);
}

} // namespace

bool TControl::WidgetAlive() const {
    return HwndOf(*this) != nullptr;
}

void TControl::ReparentWidget() {
    TNativeWidget* native = Widget();
    if (!native || !native->hwnd)
        return;
    HWND parent = HwndOf(parent_);
    ::SetParent(native->hwnd, parent ? parent : win32::ParkingWindow());
    const TNativeWidget* parentNative = parent_ ? parent_->Widget() : nullptr;
    if (!native->ownFont && parentNative && parentNative->hwnd) {
        native->font = parentNative->font;
        native->textColor = parentNative->textColor;
        ShowFont(*native);
    }
}

void TControl::BoundsChanged() {
    if (TNativeWidget* native = Widget(); native && native->hwnd)
        native->Place(left_, top_, width_, height_);
}

bool TControl::Enabled() const {
    HWND hwnd = HwndOf(*this);
    return hwnd && IsWindowEnabled(hwnd);
}

void TControl::SetEnabled(bool enabled) {
    if (HWND hwnd = HwndOf(*this))
        EnableWindow(hwnd, enabled);
}

void TControl::HintChanged() {
    if (HWND hwnd = HwndOf(*this))
        win32::SetHint(hwnd, showHint_ ? hint_ : String());
}

void TControl::SetFont(const TFont& font) {
    TNativeWidget* native = Widget();
    if (!native || !native->hwnd)
        return;
    native->ownFont = true;
    native->font = win32::FontFor(font);
    native->textColor = win32::ToColorRef(font.Color);
    ShowFont(*native);
}

TPoint TControl::ScreenToClient(TPoint screen) const {
    POINT point{screen.X, screen.Y};
    const TNativeWidget* native = Widget();
    if (!native || !native->hwnd)
        return {point.x, point.y};
    ::ScreenToClient(native->hwnd, &point);
    return native->DesignedPoint(point);
}

} // namespace platform
