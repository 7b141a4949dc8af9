#pragma once

#include <cstdint>
#include <string>

namespace core {

// The byte as exactly two upper-case hexadecimal digits, "00" to "FF".
// Every output of the program that shows a byte in hexadecimal builds on this.
std::string HexByte(std::uint8_t value);

// The same two digits appended to `out`, for callers that build longer texts
// and want to avoid a temporary string per byte.
void AppendHexByte(std::string& out, std::uint8_t value);

} // namespace core
