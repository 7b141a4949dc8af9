/*
 * Ctrl+Backspace for one-line edits: it tests the key, scans back from the caret to where the word
 * before it starts, and removes that range through the edit's own selection replacement.
 */
#include "platform/win32/DeleteWord.h"

#include "platform/win32/WideText.h"

#include <algorithm>
#include <cwctype>

namespace platform::win32 {

namespace {

bool IsWordCharacter(wchar_t unit) {
    return std::iswalnum(static_cast<wint_t>(unit)) || unit == L'_';
}

} // namespace

bool IsCtrlBackspace(WPARAM key) {
    // GetKeyState is negative while a key is down, and Ctrl+Alt+Backspace is left alone.
    return key == VK_BACK && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

std::size_t StartOfWordBefore(std::wstring_view text, std::size_t caret) {
    std::size_t start = std::min(caret, text.size());
    while (start > 0 && std::iswspace(static_cast<wint_t>(text[start - 1])))
        --start;
    if (start == 0)
        return 0;
    const bool word = IsWordCharacter(text[start - 1]);
    // For example, with "foo.bar  " and the caret at 9, the scan skips both spaces, sees 'r',
    // crosses "bar" and stops before '.', at 4.
    while (start > 0 && !std::iswspace(static_cast<wint_t>(text[start - 1])) &&
           IsWordCharacter(text[start - 1]) == word)
        --start;
    return start;
}

void DeleteWordBeforeCaret(HWND field) {
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    if (start == end)
        start = static_cast<DWORD>(StartOfWordBefore(WindowText(field), end));
    // This happens only with no selection and the caret at 0.
    if (start == end)
        return;
    SendMessageW(field, EM_SETSEL, start, static_cast<LPARAM>(end));
    // With wParam TRUE the edit records this replacement for undo.
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

} // namespace platform::win32
