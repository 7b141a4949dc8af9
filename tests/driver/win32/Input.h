#pragma once
// Real input for the Win32 tests: mouse and keyboard through SendInput, which
// Windows (and Wine) delivers as it delivers the user's own, to the window
// under the pointer and the window with the keyboard focus; and the message
// loop run until the input has arrived.

#include "platform/win32/Win32.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace wintest {

// Delivers every message waiting, as the program's loop does.
void Pump();
// Delivers messages for this long.
void Wait(int milliseconds);
// Delivers messages until the condition holds; false after the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 3000);

// Puts the pointer on a point of the window's client area.
void PointAt(HWND window, POINT client);
// The left button (or another: MOUSEEVENTF_RIGHTDOWN and so on) pressed or
// released where the pointer is.
void Press(DWORD downFlag = MOUSEEVENTF_LEFTDOWN);
void Release(DWORD upFlag = MOUSEEVENTF_LEFTUP);
// Press and release at a point of the window: a single click, never the
// second half of a double-click.
void Click(HWND window, POINT client);
// Presses the left button at one screen point, moves to another and releases there.
void Drag(POINT fromScreen, POINT toScreen);
// A click at `released` that waits in the queue while the pointer moves on to
// `pointerThen` (screen), as when the program is busy at the moment of release.
void ClickWhileBusy(HWND window, POINT released, POINT pointerThen);
// The wheel turned where the pointer is, by `delta` (WHEEL_DELTA a notch,
// positive away from the user).
void Wheel(int delta);
// Two clicks in quick succession, which Windows reports as a double-click.
void DoubleClick(HWND window, POINT client);

// Types text (UTF-8) character by character, as a keyboard layout delivers it.
void Type(const std::string& utf8);
// Presses and releases a key, with modifier keys (VK_SHIFT, VK_CONTROL) held.
void Key(WORD key, std::initializer_list<WORD> modifiers = {});
// The same for a key of the extended set: VK_RETURN so marked is the keypad's Enter.
void ExtendedKey(WORD key, std::initializer_list<WORD> modifiers = {});

std::wstring TextOf(HWND window);
std::string Utf8TextOf(HWND window);
// The caption of a tab of a tab control.
std::wstring TabCaptionOf(HWND tabs, int index);
std::wstring ClipboardText();
void SetClipboardText(const std::wstring& text);

} // namespace wintest
