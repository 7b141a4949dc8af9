#pragma once
// A balloon tip pointing at an edit: the edit's own where it can show one
// (Windows' edit control does for EM_SHOWBALLOONTIP), a tool tip of ours where
// it cannot (Wine's, 8, answers FALSE and shows nothing). Private to the Win32
// backend and its tests.

#include "platform/win32/Win32.h"

#include <string>

namespace platform::win32 {

// The beep a field gives when it refuses a character. MessageBeep itself;
// a test may count the calls through it.
extern BOOL(WINAPI* FieldBeep)(UINT type);

// Ours is a tracking tool tip in the balloon style, as the edit control's
// own: it takes neither the activation nor the focus, and goes at the field's
// next key, when the field loses the focus, or after a while. Either goes
// when the field moves on the screen, as when its window is moved: a tip
// stays where it was put, and would point at nothing.
class TBalloonTip {
public:
    TBalloonTip() = default;
    TBalloonTip(const TBalloonTip&) = delete;
    TBalloonTip& operator=(const TBalloonTip&) = delete;
    ~TBalloonTip();

    // Shows `text` with its stem at the bottom of the field, below the caret,
    // in place of anything it showed before.
    void Show(HWND field, const std::wstring& text);
    void Hide();

    // Called with the field's messages before the field's own handling; true
    // for the one message that is the tip's alone (its timer).
    bool Message(HWND field, UINT message, WPARAM wParam);

private:
    // The field's top-level window, whose moves take the field along.
    void WatchWindowOf(HWND field);
    void StopWatching();
    static LRESULT CALLBACK WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR self);

    HWND tip_ = nullptr;   // ours; none while the field shows its own
    HWND field_ = nullptr; // the field shown at, either way
    HWND window_ = nullptr;
    RECT fieldPlace_{}; // on the screen, when the tip came up
    std::wstring text_; // the tool tip keeps a pointer to it
};

} // namespace platform::win32
