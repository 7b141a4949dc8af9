#pragma once
// The platform's UTF-8 text and the UTF-16 of the wide Win32 API. Private to the Win32 backend.

#include "platform/Types.h"

#include "platform/win32/Win32.h"

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring Widen(std::string_view utf8);
String Narrow(std::wstring_view utf16);

// A window's whole text.
std::wstring WindowText(HWND hwnd);

// Multi-line controls break lines with CR LF; the platform's texts with LF.
std::wstring ToCrLf(std::wstring_view text);
std::wstring FromCrLf(std::wstring_view text);

} // namespace platform::win32
