#include "core/HexByte.h"

namespace core {

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";
}

void AppendHexByte(std::string& out, std::uint8_t value)
{
    out.push_back(HexDigits[value >> 4]);
    out.push_back(HexDigits[value & 0x0F]);
}

std::string HexByte(std::uint8_t value)
{
    std::string text;
    AppendHexByte(text, value);
    return text;
}

} // namespace core
