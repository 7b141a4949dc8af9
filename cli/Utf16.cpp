/*
 * Converts text between UTF-16 and UTF-8 through the shared UTF-8 helpers, and prepares console
 * output on top of that conversion. The two directions treat bad input differently: UTF-16 to
 * UTF-8 refuses the whole text on the first unpaired surrogate, while UTF-8 to UTF-16 puts U+FFFD
 * in place of each undecodable byte and goes on. ConsoleText runs the UTF-16 conversion first and
 * then puts a carriage return before each line feed.
 */
#include "cli/Utf16.h"

#include "core/Utf8.h"

namespace cli {

namespace {

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
    std::string utf8;
    // Each UTF-16 unit gives at least one UTF-8 byte, so the input length is a lower bound on the
    // output length.
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A low surrogate is only valid straight after a high one, and that case consumes it at
        // the ++i below, so reaching one here means it stands alone.
        if (IsLowSurrogate(unit))
            return std::nullopt;
        if (!IsHighSurrogate(unit)) {
            core::utf8::Append(utf8, unit);
            continue;
        }
        if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1]))
            return std::nullopt;
        // Each half carries 10 bits; for example D83D DE00 gives high 0x3D and low 0x200, so
        // 0x10000 + (0xF400 | 0x200) = U+1F600.
        const char32_t high = unit - 0xD800, low = text[i + 1] - 0xDC00;
        core::utf8::Append(utf8, 0x10000 + (high << 10 | low));
        ++i;
    }
    return utf8;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const std::size_t start = position;
        const std::optional<char32_t> codePoint = core::utf8::DecodeNext(utf8, position);
        if (!codePoint) {
            // Whatever DecodeNext left in position, the scan resumes one byte past the start, so
            // each bad byte gives exactly one U+FFFD.
            position = start + 1;
            text.push_back(u'\uFFFD');
        } else if (*codePoint < 0x10000) {
            text.push_back(static_cast<char16_t>(*codePoint));
        } else {
            const char32_t offset = *codePoint - 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return text;
}

std::u16string ConsoleText(std::string_view utf8) {
    std::u16string text;
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        // A CR goes before every LF, whatever came before it in the text.
        if (unit == u'\n')
            text.push_back(u'\r');
        text.push_back(unit);
    }
    return text;
}

} // namespace cli
