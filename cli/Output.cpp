#include "cli/Output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include "cli/Win32Console.h"

#include <windows.h>
#endif

namespace cli {

bool TOutput::Write(std::string_view text) {
#ifdef _WIN32
    if (win32::IsConsole(stream_))
        return win32::WriteToConsole(stream_, text, error_);
#endif
    // A full disk shows only when the buffer goes out, so the flush is checked too.
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
    const bool written = std::fwrite(text.data(), 1, text.size(), stream_) == text.size();
    if (std::fflush(stream_) == 0 && written)
        return true;
    const int error = errno;
    // Windows' C library calls a pipe whose reader is gone EINVAL (under Wine)
    // or EPIPE; its own error code says which it was.
    bool readerGone = error == EPIPE;
#ifdef _WIN32
    readerGone = readerGone || _doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE;
#endif
    error_ = readerGone   ? "the reader closed the pipe"
             : error != 0 ? std::strerror(error)
                          : "write error";
    return false;
}

} // namespace cli
