#include "platform/Control.h"

#include "platform/PageControl.h"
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

// A sheet's caption is shown on its page control's tab, which is there
// before the sheet has a window of its own.
bool TControl::WidgetAlive() const {
    if (HwndOf(*this))
        return true;
    return ClassNameIs("TTabSheet") && HwndOf(parent_);
}

// A window moves into its new parent's, or is created there when the parent
// has one and shows it; a window with no parent to go to has nowhere to be
// shown, and waits on the hidden parking window.
void TControl::ReparentWidget() {
    TNativeWidget* native = Widget();
    if (!native)
        return;
    HWND parent = HwndOf(parent_);
    if (!native->hwnd) {
        if (parent && ShowsChild(*parent_, *this))
            win32::CreateWindows(*this);
        return;
    }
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

bool TControl::Focused() const {
    HWND hwnd = HwndOf(*this);
    return hwnd && win32::IsInside(hwnd, GetFocus());
}

bool TControl::Enabled() const {
    const TNativeWidget* native = Widget();
    if (HWND hwnd = win32::HwndOf(native))
        return IsWindowEnabled(hwnd);
    return native && native->enabled;
}

void TControl::SetEnabled(bool enabled) {
    TNativeWidget* native = Widget();
    if (!native)
        return;
    native->enabled = enabled;
    if (native->hwnd)
        EnableWindow(native->hwnd, enabled);
}

void TControl::HintChanged() {
    if (HWND hwnd = HwndOf(*this))
        win32::SetHint(hwnd, ShownHint());
}

// Kept for the window until it exists; the controls on this one that take
// their parent's font take it as their windows are created, after this one's.
void TControl::SetFont(const TFont& font) {
    TNativeWidget* native = Widget();
    if (!native)
        return;
    native->ownFont = true;
    native->font = win32::FontFor(font);
    native->textColor = win32::ToColorRef(font.Color);
    if (native->hwnd)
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
