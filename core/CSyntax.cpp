#include "core/CSyntax.h"

#include "core/HexByte.h"

#include <cstdint>

namespace core {

namespace {

constexpr bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::string CStringLiteral(std::string_view bytes) {
    std::string literal = "\"";
    bool afterHexEscape = false;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20 || byte > 0x7E) { // control codes, DEL and everything above ASCII
            literal += "\\x";
            AppendHexByte(literal, byte);
            afterHexEscape = true;
            continue;
        }
        // A \x escape takes every hex digit that follows, so the literal ends first.
        if (afterHexEscape && IsHexDigit(c))
            literal += "\" \"";
        afterHexEscape = false;
        switch (c) {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '?': // every ?, so that no ??= or the like can form a trigraph
            literal += "\\?";
            break;
        default:
            literal += c;
        }
    }
    return literal + "\"";
}

std::string CInitialiserList(std::string_view bytes) {
    std::string list = "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        list += i == 0 ? "0x" : ", 0x";
        AppendHexByte(list, static_cast<std::uint8_t>(bytes[i]));
    }
    return list + "}";
}

} // namespace core
