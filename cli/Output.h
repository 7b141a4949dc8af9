#pragma once
// Where the tool's text goes: one of the process's standard streams, written
// whole. The C library's own calls, not iostreams, which would bring the C++
// locales into a program that has no use for them (most of the Windows
// executable's size).

#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

// Writes UTF-8 text with "\n" line ends to stdout or stderr. To a file or a pipe
// the bytes go unchanged, on every platform, so that a build script reads the
// same output everywhere. A Windows console gets the text as UTF-16 instead:
// it would take UTF-8 bytes one at a time, each as a character of its code
// page, and show garbage in every code page (65001 too).
class TOutput {
public:
    explicit TOutput(std::FILE* stream) : stream_(stream) {}

    // Writes all of `text` and flushes it. On failure returns false, and
    // Error() says why ("No space left on device", "the reader closed the pipe").
    bool Write(std::string_view text);
    const std::string& Error() const { return error_; }

private:
    std::FILE* stream_;
    std::string error_;
};

} // namespace cli
