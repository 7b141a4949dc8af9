#pragma once
// Bad input, the tool's one error path, and the way a message shows what the
// user gave: quoted so that a message is always one short line of valid UTF-8.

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

// The text with every character that would show as nothing written as its
// number: a C0 control code or DEL as \xHH (its byte), any other (U+0085,
// U+FEFF, U+200B, a combining mark with no character of its own before it)
// as \uHHHH or \UHHHHHHHH, as C writes them; and each byte of no valid UTF-8
// character as \xHH.
std::string Escaped(std::string_view text);

// 'text', escaped; of a text longer than 200 characters its first 200,
// "'..." and its length in bytes, so that no argument makes a message long.
std::string Quoted(std::string_view text);

// One character (with any combining marks that follow it) as a message names
// it: its number, "U+FEFF", where it would show as nothing, else quoted.
std::string CharacterName(std::string_view character);

// The length of the character at `position`: one byte where none begins there.
std::size_t CharacterLength(std::string_view text, std::size_t position);

// "U+" and at least four hex digits, as a code point is written.
std::string CodePointText(char32_t codePoint);

} // namespace cli
