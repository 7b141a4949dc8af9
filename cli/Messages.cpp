#include "cli/Messages.h"

#include "core/HexByte.h"
#include "core/Utf8.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace cli {

[[noreturn]] void Fail(std::string message) {
    throw TUsageError{std::move(message)};
}

bool IsControlCode(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Text in quotes, as a message shows it: each character whole, and as \xHH each
// byte of a control code and each byte that is no part of a valid UTF-8
// character, so that a message stays one line of valid UTF-8 whatever an
// argument holds.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const std::optional<char32_t> codePoint = core::utf8::DecodeNext(text, position);
        if (codePoint && !IsControlCode(*codePoint)) {
            quoted += text.substr(start, position - start);
            continue;
        }
        if (!codePoint)
            position = start + 1;
        for (std::size_t byte = start; byte < position; ++byte) {
            quoted += "\\x";
            core::AppendHexByte(quoted, static_cast<std::uint8_t>(text[byte]));
        }
    }
    return quoted + "'";
}

// The length of the character at `position`: one byte where none begins there.
std::size_t CharacterLength(std::string_view text, std::size_t position) {
    std::size_t next = position;
    return core::utf8::DecodeNext(text, next) ? next - position : 1;
}

// "U+" and at least four hex digits, as a code point is written.
std::string CodePointText(char32_t codePoint) {
    std::string hex;
    for (char32_t rest = codePoint; rest != 0 || hex.size() < 4; rest >>= 4)
        hex.insert(hex.begin(), "0123456789ABCDEF"[rest & 0xF]);
    return "U+" + hex;
}

} // namespace cli
