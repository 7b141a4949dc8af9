#include "core/LcdTextEncoder.h"

#include "core/Cp1251.h"
#include "core/HexByte.h"

#include <algorithm>
#include <optional>

namespace core {

namespace {

// The longest line fills the code buffer exactly.
static_assert(LineLengths.back() == TLcdTextEncoder::BufferSize);

struct TLetterPair {
    std::uint8_t upperCp1251, upperLcd, lowerCp1251, lowerLcd;
};

// Windows-1251 byte of each Russian letter and the LCD code it is sent as.
// clang-format off
constexpr std::array<TLetterPair, 33> RussianLetters{{
    // capital      small
    {0xC0, 0x41,  0xE0, 0x61}, // А а
    {0xC1, 0xA0,  0xE1, 0xB2}, // Б б
    {0xC2, 0x42,  0xE2, 0xB3}, // В в
    {0xC3, 0xA1,  0xE3, 0xB4}, // Г г
    {0xC4, 0xE0,  0xE4, 0xE3}, // Д д
    {0xC5, 0x45,  0xE5, 0x65}, // Е е
    {0xA8, 0xA2,  0xB8, 0xB5}, // Ё ё
    {0xC6, 0xA3,  0xE6, 0xB6}, // Ж ж
    {0xC7, 0xA4,  0xE7, 0xB7}, // З з
    {0xC8, 0xA5,  0xE8, 0xB8}, // И и
    {0xC9, 0xA6,  0xE9, 0xB9}, // Й й
    {0xCA, 0x4B,  0xEA, 0xBA}, // К к
    {0xCB, 0xA7,  0xEB, 0xBB}, // Л л
    {0xCC, 0x4D,  0xEC, 0xBC}, // М м
    {0xCD, 0x48,  0xED, 0xBD}, // Н н
    {0xCE, 0x4F,  0xEE, 0x6F}, // О о
    {0xCF, 0xA8,  0xEF, 0xBE}, // П п
    {0xD0, 0x50,  0xF0, 0x70}, // Р р
    {0xD1, 0x43,  0xF1, 0x63}, // С с
    {0xD2, 0x54,  0xF2, 0xBF}, // Т т
    {0xD3, 0xA9,  0xF3, 0x79}, // У у
    {0xD4, 0xAA,  0xF4, 0xE4}, // Ф ф
    {0xD5, 0x58,  0xF5, 0x78}, // Х х
    {0xD6, 0xE1,  0xF6, 0xE5}, // Ц ц
    {0xD7, 0xAB,  0xF7, 0xC0}, // Ч ч
    {0xD8, 0xAC,  0xF8, 0xC1}, // Ш ш
    {0xD9, 0xE2,  0xF9, 0xE6}, // Щ щ
    {0xDA, 0xAD,  0xFA, 0xC2}, // Ъ ъ
    {0xDB, 0xAE,  0xFB, 0xC3}, // Ы ы
    {0xDC, 0x62,  0xFC, 0xC4}, // Ь ь
    {0xDD, 0xAF,  0xFD, 0xC5}, // Э э
    {0xDE, 0xB0,  0xFE, 0xC6}, // Ю ю
    {0xDF, 0xB1,  0xFF, 0xC7}, // Я я
}};
// clang-format on

struct TSign {
    char32_t character;
    std::uint8_t cp1251, lcd;
};

// The quotation marks and the numero sign the generator has glyphs for, among
// its extra glyphs: the Windows-1251 byte of each and the code of its glyph.
// The generator has one high double quote, so both English quotes go to it.
// clang-format off
constexpr std::array<TSign, 6> Signs{{
    // character  Windows-1251  LCD
    {U'«',        0xAB,         0xC8},
    {U'»',        0xBB,         0xC9},
    {U'„',        0x84,         0xCA},
    {U'“',        0x93,         0xCB},
    {U'”',        0x94,         0xCB},
    {U'№',        0xB9,         0xCC},
}};
// clang-format on

// The letters and signs above spread over all 256 bytes, every other byte
// mapping to itself. Built from the tables in one pass, so no lookup ever sees
// its own output.
constexpr std::array<std::uint8_t, 256> LcdCodeByByte = [] {
    std::array<std::uint8_t, 256> codes{};
    for (std::size_t byte = 0; byte < codes.size(); ++byte)
        codes[byte] = static_cast<std::uint8_t>(byte);
    for (const TLetterPair& letter : RussianLetters) {
        codes[letter.upperCp1251] = letter.upperLcd;
        codes[letter.lowerCp1251] = letter.lowerLcd;
    }
    for (const TSign& sign : Signs)
        codes[sign.cp1251] = sign.lcd;
    return codes;
}();

constexpr char32_t FirstShownAscii = 0x20, LastShownAscii = 0x7A; // space .. z

constexpr bool IsRussianLetterByte(std::uint8_t cp1251Byte) {
    for (const TLetterPair& letter : RussianLetters)
        if (letter.upperCp1251 == cp1251Byte || letter.lowerCp1251 == cp1251Byte)
            return true;
    return false;
}

constexpr bool IsSign(char32_t codePoint) {
    for (const TSign& sign : Signs)
        if (sign.character == codePoint)
            return true;
    return false;
}

} // namespace

bool IsShownAsItself(char32_t codePoint) {
    if (codePoint >= FirstShownAscii && codePoint <= LastShownAscii)
        return codePoint != CentLikeSignCode;
    if (IsSign(codePoint))
        return true;
    const std::optional<std::uint8_t> byte = cp1251::FromUnicode(codePoint);
    return byte && *byte >= 0x80 && IsRussianLetterByte(*byte);
}

int TLcdTextEncoder::LineLengthFor(int itemIndex, int current) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(LineLengths.size()))
        return current;
    return LineLengths[static_cast<std::size_t>(itemIndex)];
}

std::uint8_t TLcdTextEncoder::LcdCode(std::uint8_t cp1251Byte) {
    return LcdCodeByByte[cp1251Byte];
}

std::string TLcdTextEncoder::EncodeCharacter(std::size_t position, char cp1251Char) {
    std::string entry(EntryLength, '\0');
    WriteEntry(entry.data(), position, cp1251Char);
    return entry;
}

std::string TLcdTextEncoder::Encode(std::string_view cp1251Text) {
    const std::size_t count = std::min(cp1251Text.size(), BufferSize);
    std::string line(count * EntryLength, '\0');
    for (std::size_t index = 0; index < count; ++index)
        WriteEntry(line.data() + index * EntryLength, index + 1, cp1251Text[index]);
    return line;
}

const std::array<std::uint8_t, TLcdTextEncoder::BufferSize>&
TLcdTextEncoder::LcdCodeBuffer() const {
    return lcdCodeBuffer;
}

void TLcdTextEncoder::WriteEntry(char* entry, std::size_t position, char cp1251Char) {
    const std::uint8_t code = LcdCode(static_cast<std::uint8_t>(cp1251Char));
    if (position >= 1 && position <= BufferSize)
        lcdCodeBuffer[position - 1] = code;

    const std::array<char, 2> hex = HexByteDigits(code);
    const char text[EntryLength] = {'0', 'x', hex[0], hex[1], '(', cp1251Char, ')', ' ', ' '};
    std::copy(std::begin(text), std::end(text), entry);
}

} // namespace core
