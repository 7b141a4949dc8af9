/*
 * Both functions take the two digits from HexByteDigits and differ only in appending them to a
 * caller's string or building a new one.
 */
#include "core/HexByte.h"

namespace core {

void AppendHexByte(std::string& out, std::uint8_t value) {
    const std::array<char, 2> digits = HexByteDigits(value);
    out.append(digits.data(), digits.size());
}

std::string HexByte(std::uint8_t value) {
    const std::array<char, 2> digits = HexByteDigits(value);
    return std::string(digits.data(), digits.size());
}

} // namespace core
