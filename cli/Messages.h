#pragma once
// Bad input, the tool's one error path, and the way a message shows what the
// user gave: quoted so that a message is always one line of valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// Bad input: the message for stderr, without the program name.
struct TUsageError {
    std::string message;
};

// Ends the command with a usage error.
[[noreturn]] void Fail(std::string message);

// C0 and C1 control codes and DEL.
bool IsControlCode(char32_t codePoint);

// 'text', each character whole; control codes and bytes of no valid UTF-8
// character as \xHH.
std::string Quoted(std::string_view text);

// The length of the character at `position`: one byte where none begins there.
std::size_t CharacterLength(std::string_view text, std::size_t position);

// "U+" and at least four hex digits, as a code point is written.
std::string CodePointText(char32_t codePoint);

} // namespace cli
