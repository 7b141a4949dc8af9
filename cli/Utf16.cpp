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
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsLowSurrogate(unit))
            return std::nullopt;
        if (!IsHighSurrogate(unit)) {
            core::utf8::Append(utf8, unit);
            continue;
        }
        if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1]))
            return std::nullopt;
        const char32_t high = unit - 0xD800, low = text[i + 1] - 0xDC00;
        core::utf8::Append(utf8, 0x10000 + (high << 10 | low));
        ++i;
    }
    return utf8;
}

} // namespace cli
