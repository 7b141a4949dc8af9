/*
 * Tests the encoder that maps Windows-1251 bytes to the codes of the LCD's Cyrillic character
 * generator. LcdCode handles single bytes. Encode and EncodeCharacter write text as 9-character
 * "0xHH(c)  " entries while storing the codes in a 40-place buffer that persists between calls.
 * LineLengthFor gives a line length per item index, and IsShownAsItself says which code points the
 * display shows. The tables' UTF-8 strings are converted to Windows-1251 through the system's
 * iconv, which also checks each row's stated byte.
 */
#include "core/LcdTextEncoder.h"

#include "core/HexByte.h"

#include "SystemIconv.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using core::TLcdTextEncoder;
using testing_support::Windows1251;

namespace {

struct TLetterRow {
    const char* letter; // UTF-8, turned into its Windows-1251 byte by the system's iconv
    int cp1251;
    int lcd;
};

// The 66 Russian letters with their Windows-1251 byte and the code the LCD's
// Cyrillic character generator shows them with.
const TLetterRow RussianLetters[] = {
    // clang-format off
    {"А", 0xC0, 0x41}, {"а", 0xE0, 0x61},
    {"Б", 0xC1, 0xA0}, {"б", 0xE1, 0xB2},
    {"В", 0xC2, 0x42}, {"в", 0xE2, 0xB3},
    {"Г", 0xC3, 0xA1}, {"г", 0xE3, 0xB4},
    {"Д", 0xC4, 0xE0}, {"д", 0xE4, 0xE3},
    {"Е", 0xC5, 0x45}, {"е", 0xE5, 0x65},
    {"Ё", 0xA8, 0xA2}, {"ё", 0xB8, 0xB5},
    {"Ж", 0xC6, 0xA3}, {"ж", 0xE6, 0xB6},
    {"З", 0xC7, 0xA4}, {"з", 0xE7, 0xB7},
    {"И", 0xC8, 0xA5}, {"и", 0xE8, 0xB8},
    {"Й", 0xC9, 0xA6}, {"й", 0xE9, 0xB9},
    {"К", 0xCA, 0x4B}, {"к", 0xEA, 0xBA},
    {"Л", 0xCB, 0xA7}, {"л", 0xEB, 0xBB},
    {"М", 0xCC, 0x4D}, {"м", 0xEC, 0xBC},
    {"Н", 0xCD, 0x48}, {"н", 0xED, 0xBD},
    {"О", 0xCE, 0x4F}, {"о", 0xEE, 0x6F},
    {"П", 0xCF, 0xA8}, {"п", 0xEF, 0xBE},
    {"Р", 0xD0, 0x50}, {"р", 0xF0, 0x70},
    {"С", 0xD1, 0x43}, {"с", 0xF1, 0x63},
    {"Т", 0xD2, 0x54}, {"т", 0xF2, 0xBF},
    {"У", 0xD3, 0xA9}, {"у", 0xF3, 0x79},
    {"Ф", 0xD4, 0xAA}, {"ф", 0xF4, 0xE4},
    {"Х", 0xD5, 0x58}, {"х", 0xF5, 0x78},
    {"Ц", 0xD6, 0xE1}, {"ц", 0xF6, 0xE5},
    {"Ч", 0xD7, 0xAB}, {"ч", 0xF7, 0xC0},
    {"Ш", 0xD8, 0xAC}, {"ш", 0xF8, 0xC1},
    {"Щ", 0xD9, 0xE2}, {"щ", 0xF9, 0xE6},
    {"Ъ", 0xDA, 0xAD}, {"ъ", 0xFA, 0xC2},
    {"Ы", 0xDB, 0xAE}, {"ы", 0xFB, 0xC3},
    {"Ь", 0xDC, 0x62}, {"ь", 0xFC, 0xC4},
    {"Э", 0xDD, 0xAF}, {"э", 0xFD, 0xC5},
    {"Ю", 0xDE, 0xB0}, {"ю", 0xFE, 0xC6},
    {"Я", 0xDF, 0xB1}, {"я", 0xFF, 0xC7},
    // clang-format on
};

struct TSignRow {
    const char* utf8; // turned into its Windows-1251 byte by the system's iconv
    char32_t character;
    int cp1251;
    int lcd;
};

// The signs the generator has glyphs of its own for, among its extra glyphs:
// « at C8, » at C9, „ at CA, its one high double quote at CB, № at CC.
const TSignRow Signs[] = {
    {"«", U'«', 0xAB, 0xC8}, {"»", U'»', 0xBB, 0xC9}, {"„", U'„', 0x84, 0xCA},
    {"“", U'“', 0x93, 0xCB}, {"”", U'”', 0x94, 0xCB}, {"№", U'№', 0xB9, 0xCC},
};

// The one code point of a UTF-8 letter of two bytes, as the test rows hold them.
char32_t Utf32(const char* letter) {
    // Decodes a two-byte UTF-8 sequence: "Д" is D0 94, giving (0x10 << 6) | 0x14 = U+0414. It only
    // works for two-byte letters, which is why TSignRow carries its own code point, since „ and №
    // take three bytes.
    const auto lead = static_cast<unsigned char>(letter[0]);
    const auto trail = static_cast<unsigned char>(letter[1]);
    return (char32_t{lead} & 0x1F) << 6 | (trail & 0x3F);
}

// The codes an encoded line claims, read back from its "0xHH(c)  " entries.
std::vector<int> CodesInLine(const std::string& line) {
    std::vector<int> codes;
    // Each entry is 9 bytes (0x, two hex digits, the character in parentheses, two spaces), so
    // "0xE0(Д)  " yields 0xE0 from offset 2. This holds only once the line is in Windows-1251,
    // where each character is one byte. A trailing part shorter than 9 is not read.
    for (std::size_t entry = 0; entry + 9 <= line.size(); entry += 9)
        codes.push_back(std::stoi(line.substr(entry + 2, 2), nullptr, 16));
    return codes;
}

} // namespace

TEST(LcdTextEncoder, EveryRussianLetterHasItsCode) {
    // The 66 letters are 33 capital and small pairs, Ё and ё included.
    ASSERT_EQ(std::size(RussianLetters), 66u);
    for (const TLetterRow& row : RussianLetters) {
        SCOPED_TRACE(row.letter);
        // Checks the table's own byte against iconv before trusting the LCD code beside it.
        EXPECT_EQ(Windows1251(row.letter), std::string(1, static_cast<char>(row.cp1251)))
            << "the test row's Windows-1251 byte is not that of its letter";
        EXPECT_EQ(TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(row.cp1251)), row.lcd);
    }
}

TEST(LcdTextEncoder, QuotesAndNumeroSignGoToTheGeneratorsGlyphsOfThem) {
    for (const TSignRow& row : Signs) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(Windows1251(row.utf8), std::string(1, static_cast<char>(row.cp1251)))
            << "the test row's Windows-1251 byte is not that of its sign";
        EXPECT_EQ(TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(row.cp1251)), row.lcd);
    }
}

TEST(LcdTextEncoder, EveryOtherBytePassesThroughUnchanged) {
    // Collects the bytes the tables map. “ and ” share LCD code 0xCB, but their bytes 0x93 and
    // 0x94 differ, so the count still reaches 66 + 6.
    std::set<int> mappedBytes;
    for (const TLetterRow& row : RussianLetters)
        mappedBytes.insert(row.cp1251);
    for (const TSignRow& row : Signs)
        mappedBytes.insert(row.cp1251);
    ASSERT_EQ(mappedBytes.size(), 66u + 6u) << "each letter and sign has its own byte";

    // All 256 values are tried, and those outside the tables must come back unchanged. That
    // includes 0xA0, even though 0xA0 is the LCD code of Б.
    for (int byte = 0; byte < 256; ++byte) {
        if (mappedBytes.count(byte) != 0)
            continue;
        EXPECT_EQ(TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(byte)), byte)
            << "byte " << byte;
    }
}

namespace {

struct TEncodeCase {
    const char* name;
    const char* text;     // UTF-8 here, Windows-1251 when encoded
    const char* expected; // likewise
};

// The character inside the parentheses is the input character, while the code before it is the
// LCD's. For example, "0xA8(П)" pairs П with its LCD code 0xA8. Empty text gives an empty line.
const TEncodeCase EncodeCases[] = {
    {"Empty", "", ""},
    {"Ascii", "AB1", "0x41(A)  0x42(B)  0x31(1)  "},
    {"Privet", "Привет", "0xA8(П)  0x70(р)  0xB8(и)  0xB3(в)  0x65(е)  0xBF(т)  "},
    {"Da", "Да", "0xE0(Д)  0x61(а)  "},
    {"YoBothCases", "Ёё", "0xA2(Ё)  0xB5(ё)  "},
    {"SpaceBetweenLetters", "Д д", "0xE0(Д)  0x20( )  0xE3(д)  "},
    {"NoBreakSpaceIsNotBe", "\u00A0", "0xA0(\u00A0)  "},
    {"NumeroSignIsItsGlyphNotShortI", "№", "0xCC(№)  "},
    {"QuotesAndNumeroSign", "«Да» №5 „x“ ”",
     "0xC8(«)  0xE0(Д)  0x61(а)  0xC9(»)  0x20( )  0xCC(№)  0x35(5)  0x20( )  "
     "0xCA(„)  0x78(x)  0xCB(“)  0x20( )  0xCB(”)  "},
    {"OtherQuotesAreNotTheGlyphs", "‚‘’‹›", "0x82(‚)  0x91(‘)  0x92(’)  0x8B(‹)  0x9B(›)  "},
    // ч gives C0, the byte of А; ш gives C1 (Б); Д gives E0 (а): none is looked up again.
    {"CodeOfAnotherLetterIsNotLookedUpAgain", "чшД", "0xC0(ч)  0xC1(ш)  0xE0(Д)  "},
    // « gives C8, the byte of И, and “ CB (Л); Ч gives AB, the byte of «, and й
    // B9 (№): none is looked up again either.
    {"CodeOfALetterOrSignIsNotLookedUpAgain", "«“Чй", "0xC8(«)  0xCB(“)  0xAB(Ч)  0xB9(й)  "},
};

class LcdTextEncoderEncodes : public testing::TestWithParam<TEncodeCase> {};

} // namespace

TEST_P(LcdTextEncoderEncodes, GivesEntriesAndFillsBuffer) {
    const TEncodeCase& row = GetParam();
    // Both sides are converted, since Encode takes and returns Windows-1251 bytes.
    const std::string expected = Windows1251(row.expected);
    TLcdTextEncoder encoder;

    EXPECT_EQ(encoder.Encode(Windows1251(row.text)), expected);

    const std::vector<int> codes = CodesInLine(expected);
    // The buffer fills from index 0 in text order, so position 1 is index 0.
    for (std::size_t index = 0; index < codes.size(); ++index)
        EXPECT_EQ(encoder.LcdCodeBuffer()[index], codes[index]) << "position " << index + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, LcdTextEncoderEncodes, testing::ValuesIn(EncodeCases),
                         [](const testing::TestParamInfo<TEncodeCase>& info) {
                             // Case names come from the rows, and gtest needs them unique and made
                             // only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(LcdTextEncoder, FortyCharactersGiveFortyEntries) {
    // 40 characters, Latin and Russian, none repeated next to each other.
    const std::string text = Windows1251("Hello, Мир! 0123456789 АБВГДЕЁЖЗ abcdefg");
    // Latin characters and Russian letters each take one Windows-1251 byte, so the text is 40
    // bytes and the line should be 40 * 9 = 360 characters.
    ASSERT_EQ(text.size(), 40u);
    TLcdTextEncoder encoder;

    const std::string line = encoder.Encode(text);

    ASSERT_EQ(line.size(), 40u * 9);
    for (std::size_t index = 0; index < text.size(); ++index) {
        SCOPED_TRACE("position " + std::to_string(index + 1));
        const std::string entry = line.substr(index * 9, 9);
        const std::uint8_t code = TLcdTextEncoder::LcdCode(static_cast<std::uint8_t>(text[index]));
        // Each entry is rebuilt from LcdCode and HexByte, so Encode must agree with the
        // single-byte mapping at every position.
        EXPECT_EQ(entry, "0x" + core::HexByte(code) + "(" + text[index] + ")  ");
        EXPECT_EQ(encoder.LcdCodeBuffer()[index], code);
    }
}

namespace {
class LcdTextEncoderLongText : public testing::TestWithParam<std::size_t> {};
} // namespace

TEST_P(LcdTextEncoderLongText, ConvertsOnlyTheFirstForty) {
    // Forty Д (code E0), then Latin letters that must leave no trace.
    const std::string firstForty(40, '\xC4');
    const std::string text = firstForty + std::string(GetParam() - 40, 'x');
    TLcdTextEncoder encoder;

    const std::string line = encoder.Encode(text);

    // The line must equal a fresh encoder's line for the first forty alone, and no "(x)" entry may
    // appear. Every buffer place must hold 0xE0, so the x's never reach the buffer.
    EXPECT_EQ(line, TLcdTextEncoder().Encode(firstForty));
    EXPECT_EQ(line.find("(x)"), std::string::npos);
    for (const std::uint8_t code : encoder.LcdCodeBuffer())
        EXPECT_EQ(code, 0xE0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LcdTextEncoderLongText,
                         testing::Values(std::size_t{41}, std::size_t{1000}),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::to_string(info.param) + "Characters";
                         });

TEST(LcdTextEncoder, ShorterTextLeavesLaterPositionsAlone) {
    TLcdTextEncoder encoder;
    // The buffer is not cleared between calls: encoding "x" after "ABC" overwrites only position
    // 1, so B and C remain.
    encoder.Encode("ABC");
    EXPECT_EQ(encoder.Encode("x"), "0x78(x)  ");

    const auto& buffer = encoder.LcdCodeBuffer();
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(buffer[1], 'B');
    EXPECT_EQ(buffer[2], 'C');
}

TEST(LcdTextEncoder, EncodeCharacterStoresOnlyInsideOneToForty) {
    struct {
        std::size_t position;
        bool stored;
    } const rows[] = {{0, false}, {1, true}, {40, true}, {41, false}, {SIZE_MAX, false}};

    for (const auto& row : rows) {
        SCOPED_TRACE("position " + std::to_string(row.position));
        TLcdTextEncoder encoder;
        // Positions count from 1. The entry comes back for every position, with 0xF2 (т) giving
        // 0xBF. The code is stored at position - 1 only for 1 to 40, so 0, 41 and SIZE_MAX leave
        // the buffer all zeros.
        EXPECT_EQ(encoder.EncodeCharacter(row.position, '\xF2'), Windows1251("0xBF(т)  "));

        std::array<std::uint8_t, TLcdTextEncoder::BufferSize> expected{};
        if (row.stored)
            expected[row.position - 1] = 0xBF;
        EXPECT_EQ(encoder.LcdCodeBuffer(), expected);
    }
}

TEST(LcdTextEncoder, LineLengthForEachItemIndex) {
    constexpr int Current = 17;
    struct {
        int itemIndex;
        int lineLength;
    } const rows[] = {
        // clang-format off
        {INT_MIN, Current}, {-1, Current}, {0, 8}, {1, 12}, {2, 16}, {3, 20}, {4, 24}, {5, 40}, {6, Current}, {INT_MAX, Current},
        // clang-format on
    };
    // Item indices 0 to 5 give 8, 12, 16, 20, 24 and 40. Any other index, negative or past 5,
    // returns the current length passed in, here 17.
    for (const auto& row : rows)
        EXPECT_EQ(TLcdTextEncoder::LineLengthFor(row.itemIndex, Current), row.lineLength)
            << "item index " << row.itemIndex;
}

namespace {

struct TShownRow {
    const char* name;
    char32_t codePoint;
    bool shown;
};

// Both ends of each range, and the neighbours just outside them.
const TShownRow ShownRows[] = {
    {"Space", U' ', true},
    {"LowerZ", U'z', true},
    {"Digit", U'7', true},
    // The generator draws a cent-like sign at the backslash's code.
    {"BackslashIsAnotherSign", U'\\', false},
    {"OpeningBracket", U'[', true},
    {"ClosingBracket", U']', true},
    {"OpeningBraceIsAnExtraGlyph", U'{', false},
    {"VerticalBar", U'|', false},
    {"ClosingBrace", U'}', false},
    {"Tilde", U'~', false},
    {"Delete", 0x7F, false},
    {"Tab", U'\t', false},
    {"LineFeed", U'\n', false},
    {"CarriageReturn", U'\r', false},
    {"Nul", 0x00, false},
    {"UnitSeparator", 0x1F, false},
    {"CapitalA", U'А', true},
    {"SmallYa", U'я', true},
    {"CapitalYo", U'Ё', true},
    {"SmallYo", U'ё', true},
    {"CyrillicIeWithGrave", 0x0400, false},
    {"CyrillicSmallIeWithGrave", 0x0450, false},
    {"UkrainianI", U'і', false},
    {"ShortU", U'ў', false},
    {"NoBreakSpace", 0x00A0, false},
    {"DegreeSign", U'°', false},
    {"NumeroSign", U'№', true},
    {"LeftGuillemet", U'«', true},
    {"RightGuillemet", U'»', true},
    {"LowDoubleQuote", U'„', true},
    {"LeftDoubleQuote", U'“', true},
    {"RightDoubleQuote", U'”', true},
    {"LowSingleQuote", U'‚', false},
    {"LeftSingleQuote", U'‘', false},
    {"RightSingleQuote", U'’', false},
    {"SingleLeftGuillemet", U'‹', false},
    {"SingleRightGuillemet", U'›', false},
    {"DoublePrime", U'″', false},
    {"EuroSign", U'€', false},
    {"TradeMark", U'™', false},
    {"CyrillicDje", U'Ђ', false},
    {"EmDash", U'—', false},
    {"Cjk", U'中', false},
    {"Emoji", 0x1F600, false},
    {"ReplacementCharacter", 0xFFFD, false},
};

class LcdCharacterShown : public testing::TestWithParam<TShownRow> {};

} // namespace

TEST_P(LcdCharacterShown, AsItselfOnlyFromSpaceToZTheRussianLettersQuotesAndNumero) {
    // Shown as itself covers space to z except the backslash, the 66 Russian letters and the six
    // signs. Ё and ё count even though their code points lie outside А to я. The degree sign, the
    // no-break space, the single quotes and other Cyrillic letters do not.
    EXPECT_EQ(core::IsShownAsItself(GetParam().codePoint), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Characters, LcdCharacterShown, testing::ValuesIn(ShownRows),
                         [](const testing::TestParamInfo<TShownRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(LcdTextEncoder, ExactlyTheAsciiCharactersLettersAndSignsWithCodesOfTheirOwnAreShown) {
    std::set<char32_t> expected;
    // 0x20 to 0x7A is 91 code points, and leaving out the backslash gives 90. { | } ~ and DEL,
    // from 0x7B up, stay out.
    for (char32_t c = 0x20; c <= 0x7A; ++c)
        if (c != U'\\')
            expected.insert(c);
    for (const TLetterRow& row : RussianLetters)
        expected.insert(Utf32(row.letter));
    for (const TSignRow& row : Signs)
        expected.insert(row.character);
    ASSERT_EQ(expected.size(), 90u + 66u + 6u);

    std::set<char32_t> shown;
    // Every code point up to 0x10FFFF is tried, so nothing outside the expected set may be shown
    // as itself.
    for (char32_t c = 0; c < 0x110000; ++c)
        if (core::IsShownAsItself(c))
            shown.insert(c);
    EXPECT_EQ(shown, expected);
}
