#pragma once
// Between the UTF-8 the tool works in and the UTF-16 Windows speaks: the
// command line as Windows hands it over, file names, and text as a console takes it.
// Standard C++, so it is tested on every platform.

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The UTF-8 form of a UTF-16 text, or nullopt if the text holds an unpaired
// surrogate (a high one not followed by a low one, or a low one on its own):
// Windows accepts such file names and arguments, but they stand for no
// character, so there is no UTF-8 for them.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// The UTF-16 form of UTF-8 text, as a Windows file name; a byte of no valid
// UTF-8 character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// The tool's UTF-8 output as a Windows console takes it: UTF-16, with each
// "\n" as "\r\n", which ends a line in every output mode of a console (a bare
// line feed may only move the cursor down). A byte of no valid UTF-8 character
// becomes U+FFFD, so the console shows that something was there.
std::u16string ConsoleText(std::string_view utf8);

} // namespace cli
