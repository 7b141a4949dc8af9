#pragma once
// A balloon tip pointing at a field, for where the field cannot show its own:
// Windows' edit control shows one for EM_SHOWBALLOONTIP, Wine's (8) answers
// FALSE and shows nothing. Private to the Win32 backend and its tests.

#include "platform/win32/Win32.h"

#include <string>

namespace platform::win32 {

// The beep a field gives when it refuses a character. MessageBeep itself;
// a test may count the calls through it.
extern BOOL(WINAPI* FieldBeep)(UINT type);

// A tracking tool tip in the balloon style, as the edit control's own: it
// takes neither the activation nor the focus, and goes at the field's next
// key, when the field loses the focus, or after a while.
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
    HWND tip_ = nullptr;
    HWND field_ = nullptr;
    std::wstring text_; // the tool tip keeps a pointer to it
};

} // namespace platform::win32
