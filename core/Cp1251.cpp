#include "core/Cp1251.h"

#include "core/Utf8.h"

#include <array>

namespace core::cp1251 {

namespace {

constexpr char32_t Undefined = 0; // no byte above 7F stands for U+0000

constexpr std::uint8_t FirstUpperByte = 0x80;
// C0..FF are the Russian alphabet without Ё and ё, А..Я then а..я, in Unicode order.
constexpr std::uint8_t FirstRussianByte = 0xC0;
constexpr char32_t FirstRussianCodePoint = 0x0410; // А
constexpr char32_t LastRussianCodePoint = 0x044F;  // я

// Bytes 80..BF, which follow no arithmetic rule.
constexpr std::array<char32_t, 0x40> UpperBlock{
    0x0402,    // 80 Ђ
    0x0403,    // 81 Ѓ
    0x201A,    // 82 ‚
    0x0453,    // 83 ѓ
    0x201E,    // 84 „
    0x2026,    // 85 …
    0x2020,    // 86 †
    0x2021,    // 87 ‡
    0x20AC,    // 88 €
    0x2030,    // 89 ‰
    0x0409,    // 8A Љ
    0x2039,    // 8B ‹
    0x040A,    // 8C Њ
    0x040C,    // 8D Ќ
    0x040B,    // 8E Ћ
    0x040F,    // 8F Џ
    0x0452,    // 90 ђ
    0x2018,    // 91 ‘
    0x2019,    // 92 ’
    0x201C,    // 93 “
    0x201D,    // 94 ”
    0x2022,    // 95 •
    0x2013,    // 96 –
    0x2014,    // 97 —
    Undefined, // 98
    0x2122,    // 99 ™
    0x0459,    // 9A љ
    0x203A,    // 9B ›
    0x045A,    // 9C њ
    0x045C,    // 9D ќ
    0x045B,    // 9E ћ
    0x045F,    // 9F џ
    0x00A0,    // A0 no-break space
    0x040E,    // A1 Ў
    0x045E,    // A2 ў
    0x0408,    // A3 Ј
    0x00A4,    // A4 ¤
    0x0490,    // A5 Ґ
    0x00A6,    // A6 ¦
    0x00A7,    // A7 §
    0x0401,    // A8 Ё
    0x00A9,    // A9 ©
    0x0404,    // AA Є
    0x00AB,    // AB «
    0x00AC,    // AC ¬
    0x00AD,    // AD soft hyphen
    0x00AE,    // AE ®
    0x0407,    // AF Ї
    0x00B0,    // B0 °
    0x00B1,    // B1 ±
    0x0406,    // B2 І
    0x0456,    // B3 і
    0x0491,    // B4 ґ
    0x00B5,    // B5 µ
    0x00B6,    // B6 ¶
    0x00B7,    // B7 ·
    0x0451,    // B8 ё
    0x2116,    // B9 №
    0x0454,    // BA є
    0x00BB,    // BB »
    0x0458,    // BC ј
    0x0405,    // BD Ѕ
    0x0455,    // BE ѕ
    0x0457,    // BF ї
};

} // namespace

std::optional<std::uint8_t> FromUnicode(char32_t codePoint) {
    if (codePoint < FirstUpperByte)
        return static_cast<std::uint8_t>(codePoint);
    if (codePoint >= FirstRussianCodePoint && codePoint <= LastRussianCodePoint)
        return static_cast<std::uint8_t>(FirstRussianByte + (codePoint - FirstRussianCodePoint));
    for (std::size_t i = 0; i < UpperBlock.size(); ++i) {
        if (UpperBlock[i] == codePoint) // codePoint >= 0x80 here, so never matches Undefined
            return static_cast<std::uint8_t>(FirstUpperByte + i);
    }
    return std::nullopt;
}

std::optional<char32_t> ToUnicode(std::uint8_t byte) {
    if (byte < FirstUpperByte)
        return byte;
    if (byte >= FirstRussianByte)
        return FirstRussianCodePoint + (byte - FirstRussianByte);
    const char32_t codePoint = UpperBlock[byte - FirstUpperByte];
    if (codePoint == Undefined)
        return std::nullopt;
    return codePoint;
}

bool IsRepresentable(char32_t codePoint) {
    return FromUnicode(codePoint).has_value();
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::optional<char32_t> codePoint = utf8::DecodeNext(utf8, position);
        if (!codePoint)
            return std::nullopt;
        const std::optional<std::uint8_t> byte = FromUnicode(*codePoint);
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::string ToUtf8(std::string_view cp1251Bytes) {
    constexpr char32_t ReplacementCharacter = 0xFFFD;
    std::string text;
    text.reserve(cp1251Bytes.size() * 2);
    for (const char byte : cp1251Bytes)
        utf8::Append(text,
                     ToUnicode(static_cast<std::uint8_t>(byte)).value_or(ReplacementCharacter));
    return text;
}

} // namespace core::cp1251
