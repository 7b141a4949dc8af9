#pragma once

// The system's own converter, used by the tests as a reference that owes
// nothing to the converters under test: the C library's iconv(3), and on
// Windows the code page tables behind MultiByteToWideChar.

#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// `text` converted from one encoding to another; nullopt if the system rejects
// it. On Windows only "UTF-8" and "WINDOWS-1251" are known.
std::optional<std::string> SystemIconv(const char* toEncoding, const char* fromEncoding,
                                       std::string_view text);

// A UTF-8 literal as Windows-1251 bytes. Fails the current test (and returns
// "") if the literal has no such form, so a typo in a test shows up as one.
std::string Windows1251(std::string_view utf8);

} // namespace testing_support
