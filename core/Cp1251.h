#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Windows-1251 code page, the single-byte character set in which the LCD
// conversion takes and gives its text. Bytes 00..7F are ASCII (control codes
// included, each standing for itself); 0x98 is the one byte with no character.
namespace core::cp1251 {

// The byte for a Unicode code point, or nullopt when Windows-1251 has none.
std::optional<std::uint8_t> FromUnicode(char32_t codePoint);

// The code point of a byte; nullopt only for 0x98.
std::optional<char32_t> ToUnicode(std::uint8_t byte);

bool IsRepresentable(char32_t codePoint);

// Converts a whole text. nullopt if the input is not valid UTF-8 (see
// utf8::DecodeNext for what counts as invalid) or if any one of its characters
// has no Windows-1251 byte: a text is converted completely or not at all.
std::optional<std::string> FromUtf8(std::string_view utf8);

// Never fails: every byte has a character except 0x98, which becomes U+FFFD.
std::string ToUtf8(std::string_view cp1251Bytes);

} // namespace core::cp1251
