#include "cli/Win32Console.h"

#include "cli/Utf16.h"

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cstddef>

namespace cli::win32 {

namespace {

HANDLE HandleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

bool IsConsole(std::FILE* stream) {
    const HANDLE handle = HandleOf(stream);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR &&
           GetConsoleMode(handle, &mode) != 0;
}

bool WriteToConsole(std::FILE* stream, std::string_view utf8, std::string& error) {
    // Nothing of ours waits in the C stream's buffer, but the two must not interleave.
    std::fflush(stream);
    const HANDLE handle = HandleOf(stream);
    const std::u16string text = ConsoleText(utf8);
    // Older consoles refuse one write of more than about 64 KB; a piece never
    // ends between the two halves of a surrogate pair.
    constexpr std::size_t PieceUnits = 8192;
    for (std::size_t done = 0; done < text.size();) {
        std::size_t piece = std::min(PieceUnits, text.size() - done);
        if (done + piece < text.size() && IsHighSurrogate(text[done + piece - 1]))
            --piece;
        DWORD written = 0;
        if (!WriteConsoleW(handle, text.data() + done, static_cast<DWORD>(piece), &written,
                           nullptr) ||
            written == 0) {
            error =
                "the console took no text (Windows error " + std::to_string(GetLastError()) + ")";
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace cli::win32
