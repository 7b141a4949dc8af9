#pragma once
// The Win32 backend's window behind a control. Private to the Win32 backend and its tests.

#include "platform/Control.h"

#include "platform/win32/Win32.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// A control's own handling of a message; nullopt leaves it to the window's usual handling.
using TMessageHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// A control's window is created only when it is first shown (the controls of a
// page when the page is first shown, the form's own when the form is), in its
// parent at its place, with its font, text and state at once: until then the
// widget keeps what the window is to be created with, and the control keeps
// the rest of its state in itself. Windows destroys a window's children with
// it, so a control may outlive its window: hwnd is cleared when the window goes.
struct TNativeWidget {
    TNativeWidget() = default;
    TNativeWidget(const TNativeWidget&) = delete;
    TNativeWidget& operator=(const TNativeWidget&) = delete;
    virtual ~TNativeWidget() = default;

    // Moves the window within its parent's client area, to the designed
    // place scaled to the screen's density.
    void Place(int left, int top, int width, int height);
    // The designed point of the control that a point of the window's client
    // area, in device pixels, stands for.
    virtual TPoint DesignedPoint(POINT device) const;
    // Where the window is created, for the place its control has (in device
    // pixels): a window that reaches beyond its control, or that is placed
    // otherwise, says so here, so that it need not move once it exists.
    virtual RECT CreationPlace(const RECT& place) { return place; }

    HWND hwnd = nullptr;
    // What the window is created with; the styles follow the control's
    // state (read-only, word wrap, enabled) until then.
    const wchar_t* className = L"";
    DWORD style = 0;
    DWORD exStyle = 0;
    bool enabled = true;
    // Where a part of a control (a radio button) is to be created, in the
    // control's client pixels as designed, when it is placed before it exists.
    int left = 0, top = 0, width = 0, height = 0;
    // Just before the window is created: what its class needs (a library).
    std::function<void()> OnCreating;
    // Once the window exists, with its font, before its text and its
    // children: gives it the rest of what the control kept (items, choice, limits).
    std::function<void()> OnCreated;
    // Messages to hwnd, and to the parts of it the control subclassed with this widget.
    TMessageHandler OnMessage;
    // WM_COMMAND and WM_NOTIFY about hwnd, passed on by whichever window received them.
    TMessageHandler OnNotify;
    // A window shows its parent's font and text colour until given its own.
    HFONT font = nullptr;
    COLORREF textColor = 0;
    bool ownFont = false;

protected:
    // Moves the window to a place in its parent's client area, in device pixels.
    virtual void PlaceOnDevice(const RECT& place);
};

namespace win32 {

// The widget for a window of the given class and styles, which is created
// later, by CreateWindows.
TNativeWidgetPtr Create(std::unique_ptr<TNativeWidget> native, const wchar_t* className,
                        DWORD style, DWORD exStyle = 0);
template <class Native>
TNativeWidgetPtr Create(const wchar_t* className, DWORD style, DWORD exStyle = 0) {
    return Create(std::make_unique<Native>(), className, style, exStyle);
}
// Creates the window of `control`, in its parent's (which has one), and then
// those of the controls on it that it shows: a page control's current page
// only, every control of any other. A page control's other pages get theirs
// when they are first shown.
void CreateWindows(TControl& control);
// The window of `control`, created now if it has none yet, hidden, with those
// of its parents and of the page it is on (on the parking window when it has
// no parent): for reading back what a control not shown yet would show.
HWND WindowOf(const TControl& control);
inline HWND WindowOf(const TControl* control) {
    return control ? WindowOf(*control) : nullptr;
}
// Builds a new window of the given class and styles in place of the old one:
// same parent, place, font, text and enabled state, and OnCreated's. For
// styles that a window takes only when it is created.
void Recreate(TNativeWidget& native, const wchar_t* className, DWORD style, DWORD exStyle);
// Lets the control handle the messages of its own window, native.hwnd, just created.
void Adopt(TNativeWidget& native);
// Lets the control handle the messages of `hwnd`, a window inside its own (a
// combo box's field), through native.OnMessage.
void Subclass(HWND hwnd, TNativeWidget& native);
// Handles a message of a window that a control handles as the window would
// without the control: for an OnMessage that works before or after it.
LRESULT CallOriginal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// WM_APP + 1, + 2 and + 4 are the keyboard navigation's (KeyboardNavigation.h).

// A window of a control took the keyboard focus: its top-level window keeps
// it (lParam) to give the focus back there on its next activation.
constexpr UINT WM_FOCUSTAKEN = WM_APP + 3;

// The program's hidden window: the owner of the hint window, and the
// window of the timers.
HWND ParkingWindow();

// Our window classes: a form, a plain container (tab sheet, radio group),
// and a picture.
extern const wchar_t* const FormClass;
extern const wchar_t* const PanelClass;
extern const wchar_t* const ImageClass;

inline HWND HwndOf(const TNativeWidget* native) {
    return native ? native->hwnd : nullptr;
}
inline HWND HwndOf(const TControl& control) {
    return HwndOf(control.Widget());
}
inline HWND HwndOf(const TControl* control) {
    return control ? HwndOf(*control) : nullptr;
}
// Whether `hwnd` is `window` or a window inside it.
inline bool IsInside(HWND window, HWND hwnd) {
    return hwnd && (hwnd == window || IsChild(window, hwnd));
}
// The widget whose window `hwnd` is, or nullptr.
TNativeWidget* NativeOf(HWND hwnd);

template <class Native> Native* As(const TControl& control) {
    return static_cast<Native*>(control.Widget());
}

} // namespace win32
} // namespace platform
