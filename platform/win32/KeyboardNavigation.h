#pragma once
// Moving the keyboard focus with the keyboard, from control to control and
// from page to page. Private to the Win32 backend.
//
// Windows' own dialog navigation needs a dialog manager in the message loop;
// here every control hands the keys to its top-level window, which moves
// the focus along the form's own Tab sequence.

#include "platform/Control.h"

#include "platform/win32/Win32.h"

#include <optional>
#include <vector>

namespace platform::win32 {

// Tab and shift+Tab in any control ask its top-level window to move the
// keyboard focus along the form's Tab sequence: wParam nonzero forward,
// lParam the window that has the focus.
constexpr UINT WM_MOVEFOCUS = WM_APP + 1;
// Ctrl+Tab and Ctrl+Page Down, Ctrl+Shift+Tab and Ctrl+Page Up: the same
// for the pages of the page control that holds the focus.
constexpr UINT WM_MOVEPAGE = WM_APP + 2;

// F1 to F12 but F10 in any control: asks its top-level window to run the
// form's handler of the key, wParam its number; the answer is nonzero when
// the form has one, and the key then goes no further.
constexpr UINT WM_FUNCTIONKEY = WM_APP + 4;

// In a control's window: turns those keys into WM_MOVEFOCUS and WM_MOVEPAGE
// and function keys the form handles into WM_FUNCTIONKEY, and tells the message handled; nullopt
// for any other message.
std::optional<LRESULT> NavigationKey(HWND hwnd, UINT message, WPARAM wParam);

// In the form's window: gives the focus to the stop after (forward) or
// before the one that holds `from`, round; from outside them, to the first
// or the last. `stops`: the form's Tab stops, in order.
void MoveFocus(const std::vector<TNativeWidget*>& stops, HWND form, HWND from, bool forward);
// Turns the page of the innermost page control under `form` whose tabs or
// pages hold `focus`, forward or back.
void TurnPage(TControl& form, HWND focus, bool forward);

} // namespace platform::win32
