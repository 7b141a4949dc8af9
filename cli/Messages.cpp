#include "cli/Messages.h"

#include "core/Composition.h"
#include "core/HexByte.h"
#include "core/UnseenCharacter.h"
#include "core/Utf8.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace cli {

namespace {

// C0 control codes and DEL: one byte, named as \xHH by it. (A C1 control code
// is two bytes in UTF-8, so it is named as \u0085, never to be taken for a
// stray byte.)
constexpr bool IsOneByteControlCode(char32_t codePoint) {
    return codePoint < 0x20 || codePoint == 0x7F;
}

// Enough for any file name, and a short line still.
constexpr std::size_t QuotedCharacters = 200;

std::string HexDigits(char32_t value, std::size_t count) {
    std::string hex(count, '0');
    for (std::size_t i = count; i-- > 0; value >>= 4)
        hex[i] = "0123456789ABCDEF"[value & 0xF];
    return hex;
}

// Escaped, of the first `limit` characters; `rest` is where they end.
std::string EscapedPart(std::string_view text, std::size_t limit, std::size_t& rest) {
    std::string escaped;
    bool afterShown = false; // a combining mark shows on a character shown before it
    std::size_t position = 0;
    for (std::size_t count = 0; position < text.size() && count < limit; ++count) {
        const std::size_t start = position;
        const std::optional<char32_t> codePoint = core::utf8::DecodeNext(text, position);
        if (!codePoint) {
            position = start + 1;
            escaped += "\\x";
            core::AppendHexByte(escaped, static_cast<std::uint8_t>(text[start]));
            afterShown = false;
        } else if (IsOneByteControlCode(*codePoint)) {
            escaped += "\\x" + HexDigits(*codePoint, 2);
            afterShown = false;
        } else if (core::IsUnseen(*codePoint) &&
                   !(afterShown && core::IsCombiningMark(*codePoint))) {
            escaped += *codePoint > 0xFFFF ? "\\U" + HexDigits(*codePoint, 8)
                                           : "\\u" + HexDigits(*codePoint, 4);
            afterShown = false;
        } else {
            escaped += text.substr(start, position - start);
            afterShown = true;
        }
    }
    rest = position;
    return escaped;
}

} // namespace

[[noreturn]] void Fail(std::string message) {
    throw TUsageError{std::move(message)};
}

std::string Escaped(std::string_view text) {
    std::size_t rest = 0;
    return EscapedPart(text, text.size(), rest);
}

std::string Quoted(std::string_view text) {
    std::size_t rest = 0;
    std::string quoted = "'" + EscapedPart(text, QuotedCharacters, rest) + "'";
    if (rest < text.size())
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

std::string CharacterName(std::string_view character) {
    std::size_t position = 0;
    const std::optional<char32_t> codePoint =
        character.empty() ? std::nullopt : core::utf8::DecodeNext(character, position);
    if (codePoint && position == character.size() && core::IsUnseen(*codePoint))
        return CodePointText(*codePoint);
    return Quoted(character);
}

std::size_t CharacterLength(std::string_view text, std::size_t position) {
    std::size_t next = position;
    return core::utf8::DecodeNext(text, next) ? next - position : 1;
}

std::string CodePointText(char32_t codePoint) {
    return "U+" + HexDigits(codePoint, codePoint > 0xFFFF ? (codePoint > 0xFFFFF ? 6 : 5) : 4);
}

} // namespace cli
