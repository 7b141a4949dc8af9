#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core {

// The byte as exactly two upper-case hexadecimal digits, high digit first.
// Every output of the program that shows a byte in hexadecimal builds on this.
constexpr std::array<char, 2> HexByteDigits(std::uint8_t value) {
    constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[value >> 4], Digits[value & 0x0F]};
}

// The same digits as a string, "00" to "FF".
std::string HexByte(std::uint8_t value);

// The same digits appended to `out`, for callers that build longer texts.
void AppendHexByte(std::string& out, std::uint8_t value);

} // namespace core
