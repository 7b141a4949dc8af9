#include "cli/Output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include "cli/Win32Console.h"
#endif

namespace cli {

bool TOutput::Write(std::string_view text) {
#ifdef _WIN32
    if (win32::IsConsole(stream_))
        return win32::WriteToConsole(stream_, text, error_);
#endif
    // A full disk shows only when the buffer goes out, so the flush is checked too.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream_) == text.size();
    if (std::fflush(stream_) == 0 && written)
        return true;
    const int error = errno;
    error_ = error != 0 ? std::strerror(error) : "write error";
    return false;
}

} // namespace cli
