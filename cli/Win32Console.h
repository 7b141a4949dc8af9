#pragma once
// A Windows console as the tool's output. Only the Windows build has it.

#include <cstdio>
#include <string>
#include <string_view>

namespace cli::win32 {

// True if `stream` writes to a console. Windows calls a console a character
// device, but so is NUL: only a console also has a console mode.
bool IsConsole(std::FILE* stream);

// Writes UTF-8 text to the console of `stream` with WriteConsoleW, which shows
// it right whatever the console's code page. On failure returns false with the
// reason in `error`.
bool WriteToConsole(std::FILE* stream, std::string_view utf8, std::string& error);

} // namespace cli::win32
