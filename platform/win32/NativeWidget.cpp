#include "platform/win32/NativeWidget.h"

#include "platform/PageControl.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Hints.h"
#include "platform/win32/KeyboardNavigation.h"
#include "platform/win32/PageControlLayout.h"
#include "platform/win32/WideText.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform {

namespace win32 {

const wchar_t* const FormClass = L"Znakomer.Form";
const wchar_t* const PanelClass = L"Znakomer.Panel";
const wchar_t* const ImageClass = L"Znakomer.Image";

namespace {

// Each window that ControlProc handles: the control that handles it, whether
// it is that control's own window (or a part of it, as a combo box's field),
// and the procedure it had before. Kept here rather than in window
// properties, where comctl32's SetWindowSubclass keeps its data: under Wine
// every use of a property is a request to the Wine server, and the subclass
// looks its data up three times for each message.
struct TSubclassed {
    TNativeWidget* native;
    bool own;
    WNDPROC original;
};

std::unordered_map<HWND, TSubclassed>& Subclassed() {
    static std::unordered_map<HWND, TSubclassed> windows;
    return windows;
}

// The control a notification or a colour request is about: the window itself,
// or the control whose part it is (a combo box's field).
TNativeWidget* ControlOf(HWND hwnd) {
    if (TNativeWidget* native = NativeOf(hwnd))
        return native;
    return NativeOf(GetParent(hwnd));
}

// Standard controls tell their parent of changes and ask it for their colours;
// an edit and a combo box keep telling the parent they were created on. Every
// window that can be such a parent hands these on to the control concerned.
std::optional<LRESULT> HandOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY: {
        HWND from = message == WM_COMMAND ? reinterpret_cast<HWND>(lParam)
                                          : reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        TNativeWidget* native = NativeOf(from);
        if (from && native && native->OnNotify)
            return native->OnNotify(hwnd, message, wParam, lParam);
        return std::nullopt;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
        const TNativeWidget* native = ControlOf(reinterpret_cast<HWND>(lParam));
        if (!native)
            return std::nullopt;
        const LRESULT brush = DefWindowProcW(hwnd, message, wParam, lParam);
        SetTextColor(reinterpret_cast<HDC>(wParam), native->textColor);
        return brush;
    }
    default:
        return std::nullopt;
    }
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = HandOn(hwnd, message, wParam, lParam))
        return *result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Subclassed().find(hwnd);
    if (found == Subclassed().end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // Copies: the handlers below may subclass other windows, which moves the entries.
    TNativeWidget* native = found->second.native;
    const WNDPROC original = found->second.original;
    if (const auto result = NavigationKey(hwnd, message, wParam))
        return *result;
    switch (message) {
    case WM_NCDESTROY:
        Subclassed().erase(found);
        if (native->hwnd == hwnd)
            native->hwnd = nullptr;
        return CallWindowProcW(original, hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        // Kept as it moves: a window minimized under Wine stays active, so
        // no deactivation tells where the focus was before it comes back.
        if (HWND root = GetAncestor(hwnd, GA_ROOT); root && root != hwnd)
            SendMessageW(root, WM_FOCUSTAKEN, 0, reinterpret_cast<LPARAM>(hwnd));
        break;
    default:
        break;
    }
    if (native->OnMessage)
        if (const auto result = native->OnMessage(hwnd, message, wParam, lParam))
            return *result;
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

void Handle(HWND hwnd, TNativeWidget& native, bool own) {
    auto& windows = Subclassed();
    if (const auto found = windows.find(hwnd); found != windows.end()) {
        found->second.native = &native;
        found->second.own = found->second.own || own;
        return;
    }
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    windows.emplace(hwnd, TSubclassed{&native, own, original});
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc));
}

void RegisterClasses() {
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpfnWndProc = ContainerProc;
        windowClass.lpszClassName = FormClass;
        RegisterClassW(&windowClass);
        windowClass.lpszClassName = PanelClass;
        RegisterClassW(&windowClass);
        // A picture tells a double-click from two clicks: the second press
        // arrives as a double-click, which is no press.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = ImageClass;
        RegisterClassW(&windowClass);
        return true;
    }();
    (void)registered;
}

HWND CreateWindowFor(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent) {
    HWND hwnd = CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        throw std::runtime_error("could not create a window, error " +
                                 std::to_string(GetLastError()));
    return hwnd;
}

} // namespace

TNativeWidget* NativeOf(HWND hwnd) {
    const auto found = Subclassed().find(hwnd);
    return found != Subclassed().end() && found->second.own ? found->second.native : nullptr;
}

HWND ParkingWindow() {
    RegisterClasses();
    static const HWND parking = CreateWindowFor(PanelClass, WS_POPUP, 0, nullptr);
    return parking;
}

void Adopt(TNativeWidget& native) {
    Handle(native.hwnd, native, true);
}

void Subclass(HWND hwnd, TNativeWidget& native) {
    Handle(hwnd, native, false);
}

LRESULT CallOriginal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Subclassed().find(hwnd);
    if (found == Subclassed().end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return CallWindowProcW(found->second.original, hwnd, message, wParam, lParam);
}

TNativeWidgetPtr Create(std::unique_ptr<TNativeWidget> native, const wchar_t* className,
                        DWORD style, DWORD exStyle) {
    native->className = className;
    native->style = style;
    native->exStyle = exStyle;
    native->font = FontFor(TFont{});
    return TNativeWidgetPtr(native.release());
}

namespace {

// A child window whose control has no parent is created in `orphans`, if any.
void CreateWindowsIn(TControl& control, HWND orphans) {
    TNativeWidget* native = control.Widget();
    if (!native || native->hwnd)
        return;
    RegisterClasses();
    const TControl* parent = control.Parent();
    const TNativeWidget* parentNative = parent ? parent->Widget() : nullptr;
    HWND parentHwnd = parent ? HwndOf(parentNative) : orphans;
    if (native->style & WS_CHILD && !parentHwnd)
        return;
    // A window shows its parent's font until given its own, as in the VCL.
    if (!native->ownFont && parentNative) {
        native->font = parentNative->font;
        native->textColor = parentNative->textColor;
    }
    const RECT place = native->CreationPlace(
        parent && parent->ClassNameIs("TPageControl")
            ? PageArea(static_cast<const TPageControl&>(*parent))
            : DeviceRect(control.Left(), control.Top(), control.Width(), control.Height()));
    if (native->OnCreating)
        native->OnCreating();
    const DWORD style = native->style | (native->enabled ? 0 : WS_DISABLED);
    HWND hwnd = CreateWindowExW(native->exStyle, native->className, L"", style, place.left,
                                place.top, place.right - place.left, place.bottom - place.top,
                                parentHwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        throw std::runtime_error("could not create a window, error " +
                                 std::to_string(GetLastError()));
    native->hwnd = hwnd;
    Adopt(*native);
    // The font was chosen when the control was made; the window may have
    // moved to a monitor of another density since.
    native->font = FontAtLayoutDpi(native->font);
    // Before anything is shown in it: nothing to draw again.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native->font), FALSE);
    if (native->OnCreated)
        native->OnCreated();
    control.ShowTextInNewWidget();
    if (const String hint = control.ShownHint(); !hint.empty())
        SetHint(hwnd, hint);
    if (control.ClassNameIs("TPageControl")) {
        ShowCurrentPage(static_cast<const TPageControl&>(control));
        return;
    }
    for (TControl* child : control.Controls())
        CreateWindows(*child);
}

} // namespace

void CreateWindows(TControl& control) {
    CreateWindowsIn(control, nullptr);
}

HWND WindowOf(const TControl& control) {
    if (HWND hwnd = HwndOf(control))
        return hwnd;
    TControl* parent = control.Parent();
    if (parent && !WindowOf(*parent))
        return nullptr;
    // The window is the control's widget's, no state of the control itself.
    CreateWindowsIn(const_cast<TControl&>(control), ParkingWindow());
    return HwndOf(control);
}

void Recreate(TNativeWidget& native, const wchar_t* className, DWORD style, DWORD exStyle) {
    HWND old = native.hwnd;
    HWND parent = GetParent(old);
    RECT place;
    GetWindowRect(old, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    const std::wstring text = WindowText(old);
    const bool enabled = IsWindowEnabled(old);

    native.className = className;
    native.style = style | (GetWindowLongW(old, GWL_STYLE) & WS_VISIBLE);
    native.exStyle = exStyle;
    HWND hwnd = CreateWindowFor(className, native.style, exStyle, parent);
    native.hwnd = hwnd;
    Adopt(native);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native.font), FALSE);
    SetWindowTextW(hwnd, text.c_str());
    EnableWindow(hwnd, enabled);
    SetWindowPos(hwnd, old, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOACTIVATE);
    DestroyWindow(old);
    if (native.OnCreated)
        native.OnCreated();
}

} // namespace win32

void TNativeWidget::Place(int left, int top, int width, int height) {
    PlaceOnDevice(win32::DeviceRect(left, top, width, height));
}

TPoint TNativeWidget::DesignedPoint(POINT device) const {
    return {win32::ToDesignedPixel(device.x), win32::ToDesignedPixel(device.y)};
}

void TNativeWidget::PlaceOnDevice(const RECT& place) {
    SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TNativeWidgetDeleter::operator()(TNativeWidget* native) const {
    // The control is going: what its window still says on the way out is not for it.
    native->OnMessage = nullptr;
    native->OnNotify = nullptr;
    if (native->hwnd)
        DestroyWindow(native->hwnd);
    delete native;
}

} // namespace platform
