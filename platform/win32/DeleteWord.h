#pragma once
// Ctrl+Backspace in a one-line field. Windows' edit control types it as the
// character 0x7F; Qt's line edit, and most editors, delete the word before
// the caret, which is what the fields here do. Private to the Win32 backend.

#include "platform/win32/Win32.h"

#include <cstddef>
#include <string_view>

namespace platform::win32 {

// A key going down is Ctrl+Backspace (with Ctrl, without Alt).
bool IsCtrlBackspace(WPARAM key);
// The character Windows makes of Ctrl+Backspace, which is no text.
inline constexpr WPARAM CtrlBackspaceCharacter = 0x7F;

// Where the word that ends at `caret` begins: back over spaces, then over a
// run of letters and digits, or else of other characters.
std::size_t StartOfWordBefore(std::wstring_view text, std::size_t caret);

// Deletes the selection, or without one the word before the caret, as an
// edit of the field's own that Ctrl+Z undoes.
void DeleteWordBeforeCaret(HWND field);

} // namespace platform::win32
