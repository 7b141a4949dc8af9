#include "platform/Form.h"

#include "platform/ScreenPlace.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/KeyboardNavigation.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/ProgramIcon.h"
#include "platform/win32/WideText.h"

namespace platform {

using win32::HwndOf;

namespace {

constexpr UINT_PTR ActivationTimer = 1;

constexpr DWORD FrameStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

struct FormWindow : TNativeWidget {
    // Where the keyboard focus was when another window was activated.
    HWND lastFocus = nullptr;
    // Auto-size holds from the moment the window is first shown.
    bool sizeFixed = false;
    // The density Windows gives the window, which its frame is drawn at:
    // asked once, as each question is a look at the monitors.
    int dpi = 0;
    // The frame's place on the screen while the window is being created.
    std::optional<RECT> createAt;
    // Shown once: a later Show brings the window back where it was left.
    bool shownBefore = false;

    RECT CreationPlace(const RECT& place) override { return createAt.value_or(place); }
};

} // namespace

class TForm::View {
public:
    static std::optional<LRESULT> Handle(TForm& form, FormWindow& window, HWND hwnd, UINT message,
                                         WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); win32::IsInside(hwnd, focus) && focus != hwnd)
                    window.lastFocus = focus;
                return std::nullopt;
            }
            if (!form.activated_) {
                KillTimer(hwnd, ActivationTimer);
                form.Activated();
                return 0;
            }
            // Back where it was, unless that control is hidden (on a page no
            // longer shown) or disabled now: typing must go where the user sees.
            if (HWND back = CanTakeFocus(hwnd, window.lastFocus) ? window.lastFocus
                                                                 : HwndOf(form.FallbackStop())) {
                SetFocus(back);
                return 0;
            }
            return std::nullopt;
        case win32::WM_FOCUSTAKEN:
            window.lastFocus = reinterpret_cast<HWND>(lParam);
            return 0;
        case WM_TIMER:
            if (wParam != ActivationTimer)
                return std::nullopt;
            KillTimer(hwnd, ActivationTimer);
            form.Activated();
            return 0;
        case WM_CLOSE:
            if (!form.hideOnClose_)
                return std::nullopt;
            ShowWindow(hwnd, SW_HIDE);
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED)
                form.Resized();
            return std::nullopt;
        case win32::WM_FUNCTIONKEY:
            if (wParam < 1 || wParam > form.functionKeys_.size() || !form.functionKeys_[wParam - 1])
                return 0;
            form.FunctionKey(static_cast<int>(wParam));
            return 1;
        case WM_GETMINMAXINFO:
            if (!form.autoSize_ && (form.minClientWidth_ > 0 || form.minClientHeight_ > 0)) {
                RECT outer{0, 0, win32::ToDevice(form.minClientWidth_),
                           win32::ToDevice(form.minClientHeight_)};
                win32::AdjustWindowRectForDpi(outer,
                                              static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)),
                                              static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)),
                                              window.dpi ? window.dpi : win32::LayoutDpi());
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
                return 0;
            }
            if (!window.sizeFixed || !form.autoSize_)
                return std::nullopt;
            {
                const SIZE size = FittedWindowSize(form);
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMinTrackSize = limits->ptMaxTrackSize =
                    limits->ptMaxSize = {size.cx, size.cy};
            }
            return 0;
        case WM_WINDOWPOSCHANGING:
            // Whoever asks for another size, by dragging an edge, maximizing or
            // from a program, gets the size that fits the controls.
            if (window.sizeFixed && form.autoSize_) {
                auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
                if (!(position->flags & SWP_NOSIZE)) {
                    const SIZE size = FittedWindowSize(form);
                    position->cx = size.cx;
                    position->cy = size.cy;
                }
            }
            return std::nullopt;
        case WM_DPICHANGED: {
            // Moved to a monitor of another density: laid out anew for it, at
            // the place Windows suggests (and the size the controls fit).
            // The frame is drawn at the density Windows now gives the window.
            window.dpi = win32::DpiOf(hwnd);
            Rescale(form, HIWORD(wParam));
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case win32::WM_MOVEFOCUS:
            win32::MoveFocus(form.TabStops(), hwnd, reinterpret_cast<HWND>(lParam), wParam != 0);
            return 0;
        case win32::WM_MOVEPAGE:
            win32::TurnPage(form, reinterpret_cast<HWND>(lParam), wParam != 0);
            return 0;
        default:
            return std::nullopt;
        }
    }

    // The outer size whose client area just holds the controls, with the frame
    // the window's styles give it. Worked out from the styles, not from the
    // rectangles the window has now: a minimized window's are the icon's.
    // The frame is drawn at the density Windows gives the window.
    // Before the window exists, from the styles it is to be created with.
    static SIZE FittedWindowSize(const TForm& form) {
        int width = 0, height = 0;
        form.FittingClientSize(width, height);
        const auto& window = *win32::As<FormWindow>(form);
        HWND hwnd = window.hwnd;
        RECT outer{0, 0, win32::ToDevice(width), win32::ToDevice(height)};
        win32::AdjustWindowRectForDpi(
            outer, hwnd ? static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) : window.style,
            hwnd ? static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)) : window.exStyle,
            window.dpi ? window.dpi : win32::LayoutDpi());
        return {outer.right - outer.left, outer.bottom - outer.top};
    }

    // The outer size the window is shown at: the one that fits the controls,
    // or the designed one.
    static SIZE ShownSize(const TForm& form) {
        if (form.autoSize_)
            return FittedWindowSize(form);
        return {win32::ToDevice(form.Width()), win32::ToDevice(form.Height())};
    }

    // The frame at the designed place, unless it would stick out of the work
    // area of the monitor there.
    static RECT PlacedOnTheScreen(const TForm& form, SIZE size) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        TPoint placed{form.Left(), form.Top()};
        if (GetMonitorInfoW(MonitorFromPoint({form.Left(), form.Top()}, MONITOR_DEFAULTTONEAREST),
                            &monitor)) {
            const RECT& work = monitor.rcWork;
            placed =
                PlaceOnArea(placed, size.cx, size.cy,
                            {work.left, work.top, work.right - work.left, work.bottom - work.top});
        }
        return {placed.X, placed.Y, placed.X + size.cx, placed.Y + size.cy};
    }

    // Every control placed and every font made anew from the design, at
    // another density. The places first: a combo box fits its field to the
    // font within the height its place gives, and the tab control lays its
    // sheets out in its area when it takes its font.
    static void Rescale(TForm& form, int dpi) {
        if (dpi == win32::LayoutDpi())
            return;
        win32::SetLayoutDpi(dpi);
        PlaceAgain(form);
        ShowFontsAgain(HwndOf(form), nullptr);
        if (form.autoSize_ && win32::As<FormWindow>(form)->sizeFixed)
            form.FitClientToControls();
    }

    static void PlaceAgain(const TControl& parent) {
        for (TControl* control : parent.Controls()) {
            control->SetBounds(control->Left(), control->Top(), control->Width(),
                               control->Height());
            PlaceAgain(*control);
        }
    }

    // A window without a control of ours (a group's frame, a combo box's
    // field) shows the font of the control it belongs to.
    static void ShowFontsAgain(HWND hwnd, HFONT inherited) {
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            HFONT font = inherited;
            if (TNativeWidget* native = win32::NativeOf(child)) {
                native->font = win32::FontAtLayoutDpi(native->font);
                font = native->font;
            }
            if (font)
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
            ShowFontsAgain(child, font);
        }
    }

    static bool CanTakeFocus(HWND form, HWND hwnd) {
        return hwnd && IsChild(form, hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
    }
};

TForm::TForm(TComponent* owner)
    : TControl(owner, win32::Create<FormWindow>(win32::FormClass,
                                                FrameStyle | WS_MAXIMIZEBOX | WS_CLIPCHILDREN)) {
    auto* window = win32::As<FormWindow>(*this);
    window->OnMessage = [this, window](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        return View::Handle(*this, *window, hwnd, message, wParam, lParam);
    };
}

// The place on the screen as it is; the size as designed, scaled.
void TForm::BoundsChanged() {
    if (HWND hwnd = HwndOf(*this))
        SetWindowPos(hwnd, nullptr, Left(), Top(), win32::ToDevice(Width()),
                     win32::ToDevice(Height()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ShowText(const String& text) {
    SetWindowTextW(HwndOf(*this), win32::Widen(text).c_str());
}

// Both 0 until the window is created, when the form is first shown.
int TForm::ClientWidth() const {
    RECT client{};
    GetClientRect(HwndOf(*this), &client);
    return win32::ToDesignedLength(client.right);
}

int TForm::ClientHeight() const {
    RECT client{};
    GetClientRect(HwndOf(*this), &client);
    return win32::ToDesignedLength(client.bottom);
}

void TForm::FitClientToControls() {
    win32::As<FormWindow>(*this)->sizeFixed = true;
    const SIZE size = View::FittedWindowSize(*this);
    HWND hwnd = HwndOf(*this);
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    // Under Wine every move is a look at the monitors, even to where the window is.
    if (IsIconic(hwnd) || frame.right - frame.left != size.cx ||
        frame.bottom - frame.top != size.cy)
        SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window, and those of the controls it shows, are created here, each
// with its final style, place, font and text.
void TForm::Show() {
    auto& native = *win32::As<FormWindow>(*this);
    if (native.shownBefore && native.hwnd) {
        FlushControls();
        ShowWindow(native.hwnd, IsIconic(native.hwnd) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(native.hwnd);
        return;
    }
    // Without a maximize box Windows shows the maximize button greyed.
    const DWORD style = FrameStyle | WS_CLIPCHILDREN | (maximizeBox_ ? WS_MAXIMIZEBOX : 0);
    std::optional<RECT> created;
    if (!native.hwnd) {
        native.style = style;
        // At its size and place from the start: nothing to move once it exists.
        created = native.createAt = View::PlacedOnTheScreen(*this, View::ShownSize(*this));
        win32::CreateWindows(*this);
        native.createAt.reset();
        if (native.hwnd)
            native.dpi = win32::DpiOf(native.hwnd);
    } else {
        SetWindowLongW(native.hwnd, GWL_STYLE, static_cast<LONG>(style));
        SetWindowPos(native.hwnd, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND hwnd = native.hwnd;
    if (!hwnd)
        return;
    // Built at the system's density; the monitor the window opens on may have another.
    View::Rescale(*this, native.dpi ? native.dpi : win32::DpiOf(hwnd));
    if (autoSize_)
        FitClientToControls();
    FlushControls();
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    if (!created || !EqualRect(&frame, &*created)) {
        const RECT placed =
            View::PlacedOnTheScreen(*this, {frame.right - frame.left, frame.bottom - frame.top});
        SetWindowPos(hwnd, nullptr, placed.left, placed.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (HICON icon = win32::ProgramIcon(ICON_BIG))
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    if (HICON icon = win32::ProgramIcon(ICON_SMALL))
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    Resized();
    native.shownBefore = true;
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetTimer(hwnd, ActivationTimer, static_cast<UINT>(ActivationGraceMs), nullptr);
}

void TForm::Hide() {
    if (HWND hwnd = HwndOf(*this))
        ShowWindow(hwnd, SW_HIDE);
}

bool TForm::Visible() const {
    HWND hwnd = HwndOf(*this);
    return hwnd && IsWindowVisible(hwnd);
}

// Every control hands function keys to its top-level window (KeyboardNavigation).
void TForm::WatchFunctionKey(int) {}

void TForm::Close() {
    if (HWND hwnd = HwndOf(*this))
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
}

bool TForm::ControlHasFocus() const {
    HWND hwnd = HwndOf(*this);
    const HWND focus = GetFocus();
    return win32::IsInside(hwnd, focus) && focus != hwnd;
}

} // namespace platform
