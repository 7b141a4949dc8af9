#include "platform/Form.h"

#include "platform/PageControl.h"
#include "platform/ScreenPlace.h"
#include "platform/win32/NativeWidget.h"
#include "platform/win32/ProgramIcon.h"
#include "platform/win32/WideText.h"

#include <algorithm>

namespace platform {

using win32::HwndOf;

namespace {

// Under an X server without a window manager Wine may never make a shown
// window active, so activation is assumed when it has not happened this long after showing.
constexpr UINT ActivationGraceMs = 200;
constexpr UINT_PTR ActivationTimer = 1;

constexpr DWORD FrameStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

struct FormWindow : TNativeWidget {
    // Where the keyboard focus was when another window was activated.
    HWND lastFocus = nullptr;
    // Auto-size holds from the moment the window is first shown.
    bool sizeFixed = false;
};

bool IsInside(HWND window, HWND hwnd) {
    return hwnd && (hwnd == window || IsChild(window, hwnd));
}

} // namespace

class TForm::View {
public:
    static std::optional<LRESULT> Handle(TForm& form, FormWindow& window, HWND hwnd, UINT message,
                                         WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); IsInside(hwnd, focus) && focus != hwnd)
                    window.lastFocus = focus;
                return std::nullopt;
            }
            if (!form.activated_) {
                form.Activated();
                return 0;
            }
            // Back where it was, unless that control is hidden (on a page no
            // longer shown) or disabled now: typing must go where the user sees.
            if (HWND back =
                    CanTakeFocus(hwnd, window.lastFocus) ? window.lastFocus : FallbackStop(form)) {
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
        case WM_GETMINMAXINFO:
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
        case win32::WM_MOVEFOCUS:
            MoveFocus(form, reinterpret_cast<HWND>(lParam), wParam != 0);
            return 0;
        case win32::WM_MOVEPAGE:
            if (TPageControl* pages = PagesHolding(form, reinterpret_cast<HWND>(lParam))) {
                pages->TurnPage(wParam != 0);
                // The focus does not stay behind on a page no longer shown.
                if (!IsWindowVisible(GetFocus()))
                    SetFocus(HwndOf(pages));
            }
            return 0;
        default:
            return std::nullopt;
        }
    }

    // The outer size whose client area just holds the controls, with the frame
    // the window's styles give it. Worked out from the styles, not from the
    // rectangles the window has now: a minimized window's are the icon's.
    static SIZE FittedWindowSize(const TForm& form) {
        int width = 0, height = 0;
        form.FittingClientSize(width, height);
        HWND hwnd = HwndOf(form);
        RECT outer{0, 0, width, height};
        AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
        return {outer.right - outer.left, outer.bottom - outer.top};
    }

    // The windows Tab stops at, in order: shown, enabled and marked as a Tab stop
    // (of a radio group only its chosen button).
    static std::vector<HWND> TabStops(const TForm& form) {
        std::vector<HWND> stops;
        for (const TNativeWidget* native : form.TabSequence())
            if (IsStop(HwndOf(native)))
                stops.push_back(HwndOf(native));
        return stops;
    }

    static bool CanTakeFocus(HWND form, HWND hwnd) {
        return hwnd && IsChild(form, hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
    }

    static bool IsStop(HWND hwnd) {
        return hwnd && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) &&
               (GetWindowLongW(hwnd, GWL_STYLE) & WS_TABSTOP);
    }

    static HWND FallbackStop(const TForm& form) {
        for (const TNativeWidget* native : form.FocusFallbacks())
            if (IsStop(HwndOf(native)))
                return HwndOf(native);
        return nullptr;
    }

    // The innermost page control whose tabs or pages hold `focus`.
    static TPageControl* PagesHolding(TControl& control, HWND focus) {
        for (TControl* child : control.Controls())
            if (TPageControl* inner = PagesHolding(*child, focus))
                return inner;
        HWND hwnd = HwndOf(control);
        if (control.ClassNameIs("TPageControl") && hwnd && IsInside(hwnd, focus))
            return static_cast<TPageControl*>(&control);
        return nullptr;
    }

    static void FocusStop(HWND stop) {
        SetFocus(stop);
        // Entering a one-line field with Tab selects its whole text, ready to be typed over.
        wchar_t className[16] = {};
        GetClassNameW(stop, className, 16);
        if (lstrcmpiW(className, L"Edit") == 0 && !(GetWindowLongW(stop, GWL_STYLE) & ES_MULTILINE))
            SendMessageW(stop, EM_SETSEL, 0, -1);
    }

    static void MoveFocus(const TForm& form, HWND from, bool forward) {
        const std::vector<HWND> stops = TabStops(form);
        if (stops.empty())
            return;
        // The focus may be on a part of a stop, as on a combo box's field.
        auto at = stops.end();
        for (HWND hwnd = from; hwnd && at == stops.end() && hwnd != HwndOf(form);
             hwnd = GetParent(hwnd))
            at = std::find(stops.begin(), stops.end(), hwnd);
        const auto count = static_cast<std::ptrdiff_t>(stops.size());
        std::ptrdiff_t next = forward ? 0 : count - 1;
        if (at != stops.end())
            next = ((at - stops.begin()) + (forward ? 1 : -1) + count) % count;
        FocusStop(stops[static_cast<std::size_t>(next)]);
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

TForm::~TForm() = default;

void TForm::BoundsChanged() {
    if (HWND hwnd = HwndOf(*this))
        SetWindowPos(hwnd, nullptr, Left(), Top(), Width(), Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ShowText(const String& text) {
    SetWindowTextW(HwndOf(*this), win32::Widen(text).c_str());
}

int TForm::ClientWidth() const {
    RECT client{};
    GetClientRect(HwndOf(*this), &client);
    return client.right;
}

int TForm::ClientHeight() const {
    RECT client{};
    GetClientRect(HwndOf(*this), &client);
    return client.bottom;
}

void TForm::FitClientToControls() {
    win32::As<FormWindow>(*this)->sizeFixed = true;
    const SIZE size = View::FittedWindowSize(*this);
    SetWindowPos(HwndOf(*this), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Show() {
    HWND hwnd = HwndOf(*this);
    if (!hwnd)
        return;
    // Without a maximize box Windows shows the maximize button greyed.
    SetWindowLongW(
        hwnd, GWL_STYLE,
        static_cast<LONG>(FrameStyle | WS_CLIPCHILDREN | (maximizeBox_ ? WS_MAXIMIZEBOX : 0)));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (autoSize_)
        FitClientToControls();
    FlushControls();
    // The designed place, unless the window would stick out of the work area
    // of the monitor there.
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    TPoint placed{Left(), Top()};
    if (GetMonitorInfoW(MonitorFromPoint({Left(), Top()}, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        placed = PlaceOnArea(placed, frame.right - frame.left, frame.bottom - frame.top,
                             {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }
    SetWindowPos(hwnd, nullptr, placed.X, placed.Y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (HICON icon = win32::ProgramIcon(ICON_BIG))
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    if (HICON icon = win32::ProgramIcon(ICON_SMALL))
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetTimer(hwnd, ActivationTimer, ActivationGraceMs, nullptr);
}

void TForm::Close() {
    if (HWND hwnd = HwndOf(*this))
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
}

void TForm::Activated() {
    if (activated_)
        return;
    activated_ = true;
    HWND hwnd = HwndOf(*this);
    KillTimer(hwnd, ActivationTimer);
    // The keyboard focus starts at the first control of the Tab sequence.
    if (HWND focus = GetFocus(); !IsInside(hwnd, focus) || focus == hwnd) {
        const std::vector<HWND> stops = View::TabStops(*this);
        if (!stops.empty())
            View::FocusStop(stops.front());
    }
    Dispatch(OnActivate, this);
}

} // namespace platform
