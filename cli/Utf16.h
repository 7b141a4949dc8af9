#pragma once
// The command line as Windows hands it over (UTF-16) in the UTF-8 the tool
// works in. Standard C++, so it is tested on every platform.

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The UTF-8 form of a UTF-16 text, or nullopt if the text holds an unpaired
// surrogate (a high one not followed by a low one, or a low one on its own):
// Windows accepts such file names and arguments, but they stand for no
// character, so there is no UTF-8 for them.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

} // namespace cli
