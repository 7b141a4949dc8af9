/*
 * Decodes and encodes UTF-8 one code point at a time, with no shared state. DecodeNext takes the
 * sequence length from the lead byte and folds in six bits per continuation byte. It then rejects
 * overlong, out-of-range and surrogate results, and moves position only on success. Append first
 * swaps non-scalar values for U+FFFD, then picks 1 to 4 bytes by the value's size.
 */
#include "core/Utf8.h"

namespace core::utf8 {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;

constexpr bool IsSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<char32_t> DecodeNext(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }

    // Lead byte: length of the sequence, the payload bits it carries, and the
    // smallest value that needs this length (anything below is an overlong form).
    std::size_t length;
    char32_t codePoint;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        // Bytes 80..BF (continuations) and F8..FF cannot start a sequence.
        return std::nullopt; // a continuation byte or F8..FF
    }

    // Cannot underflow, given the precondition position < size; a 3-byte lead with 2 bytes left
    // gives 2 < 3, so nullopt.
    if (text.size() - position < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(next))
            return std::nullopt;
        // E2 82 AC: 0x2 from the lead, then (0x2<<6)|0x02 = 0x82, then (0x82<<6)|0x2C = 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }

    // This also rejects leads C0/C1 (at most 0x7F, below 0x80) and F5..F7 (at least 0x140000,
    // above U+10FFFF).
    if (codePoint < smallest || codePoint > LastCodePoint || IsSurrogate(codePoint))
        return std::nullopt;
    position += length;
    return codePoint;
}

void Append(std::string& out, char32_t codePoint) {
    if (codePoint > LastCodePoint || IsSurrogate(codePoint))
        codePoint = ReplacementCharacter;

    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // After the replacement the value is at most 0x10FFFF, so this lead byte is at most F4.
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace core::utf8
