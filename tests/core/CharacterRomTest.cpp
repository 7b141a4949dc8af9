// The three character generators' tables against figures from elsewhere: the
// extra glyphs the picker draws, the letter codes the LCD page sends, the
// other table of the look-alikes, and glyphs drawn here dot for dot.

#include "core/CharacterRom.h"

#include "core/Cp1251.h"
#include "core/ExtraGlyphTable.h"
#include "core/LcdTextEncoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>

using core::TCharacterRom;
using core::TGlyphRows;

namespace {

// On a parse failure this records a non-fatal failure and returns blank rows, so the comparison
// that uses it also fails and std::get never throws.
TGlyphRows Drawn(const char* art) {
    const auto parsed = core::ParseGlyphArt(art);
    EXPECT_TRUE(std::holds_alternative<TGlyphRows>(parsed)) << art;
    return std::holds_alternative<TGlyphRows>(parsed) ? std::get<TGlyphRows>(parsed) : TGlyphRows{};
}

// Letter to CP1251 byte to LCD code, so the ROM is checked at the code the encoder actually sends.
// The optional is dereferenced without a check, so this is called only with letters that CP1251
// has.
std::uint8_t CyrillicCode(char32_t letter) {
    return core::TLcdTextEncoder::LcdCode(*core::cp1251::FromUnicode(letter));
}

// А to я are the 64 consecutive code points U+0410 to U+044F. Ё and ё lie outside that range and
// are added after it, giving the 66 letters the next test expects.
std::u32string RussianLetters() {
    std::u32string letters;
    for (char32_t c = U'А'; c <= U'я'; ++c)
        letters += c;
    return letters + U"Ёё";
}

} // namespace

TEST(CyrillicRom, DrawsThePickersExtraGlyphs) {
    for (const core::TGlyphCell& cell : core::TExtraGlyphTable::Cells()) {
        const std::optional<TGlyphRows> glyph = core::RomGlyph(TCharacterRom::Cyrillic, cell.code);
        ASSERT_TRUE(glyph) << std::hex << int(cell.code);
        // Only as many rows as the cell's dots hold are compared.
        for (std::size_t row = 0; row < cell.dots.size(); ++row)
            EXPECT_EQ((*glyph)[row], cell.dots[row])
                << std::hex << int(cell.code) << " row " << row;
    }
}

// A wrong code in the encoder or a slip in the table shows as a blank glyph
// or as two letters drawn alike.
TEST(CyrillicRom, DrawsEachOfThe66LettersAtItsCodeAndNoTwoAlike) {
    const std::u32string letters = RussianLetters();
    ASSERT_EQ(letters.size(), 66u);
    std::set<TGlyphRows> drawings;
    for (const char32_t letter : letters) {
        const auto glyph = core::RomGlyph(TCharacterRom::Cyrillic, CyrillicCode(letter));
        ASSERT_TRUE(glyph) << std::hex << int(letter);
        EXPECT_NE(*glyph, TGlyphRows{}) << std::hex << int(letter);
        // insert returns false for a drawing already in the set, which catches two letters with
        // the same glyph.
        EXPECT_TRUE(drawings.insert(*glyph).second) << std::hex << int(letter);
        // The ROM's reverse lookup must give the same code as the encoder.
        EXPECT_EQ(core::RomCode(TCharacterRom::Cyrillic, letter), CyrillicCode(letter));
    }
}

// Two sources: the Cyrillic table and wokwi's A00 and A02. A02 stands its
// letters a row lower, and its A has a pointed top.
TEST(LookAlikes, AreTheCyrillicGeneratorsOwnLetterDotForDot) {
    // These capitals and lower-case letters have Latin look-alikes, so the Latin generators show
    // them at a code of their own.
    const std::u32string lookAlikes = U"АВЕКМНОРСТХЬаеорсух";
    for (const char32_t letter : lookAlikes) {
        const TGlyphRows cyrillic = *core::RomGlyph(TCharacterRom::Cyrillic, CyrillicCode(letter));
        const auto a00Code = core::RomCode(TCharacterRom::A00, letter);
        const auto a02Code = core::RomCode(TCharacterRom::A02, letter);
        ASSERT_TRUE(a00Code && a02Code) << std::hex << int(letter);
        // Both Latin generators put each look-alike at the same code.
        EXPECT_EQ(a00Code, a02Code);
        EXPECT_EQ(*core::RomGlyph(TCharacterRom::A00, *a00Code), cyrillic)
            << std::hex << int(letter);
        TGlyphRows lowered{};
        // The Cyrillic rows are shifted one down: row i moves to row i + 1, the last row is
        // dropped and row 0 stays blank. This matches A02's lower baseline.
        std::copy(cyrillic.begin(), cyrillic.end() - 1, lowered.begin() + 1);
        // A02's А differs from the Cyrillic one in more than the shift, so it gets no lowered
        // comparison.
        if (letter != U'А') {
            EXPECT_EQ(*core::RomGlyph(TCharacterRom::A02, *a02Code), lowered)
                << std::hex << int(letter);
        }
    }
}

// Each expected glyph is written as art and parsed with Drawn, so a slip in the art fails the test
// as well.
TEST(RomGlyph, DrawsTheseCellsAsTheModulesDo) {
    struct Row {
        TCharacterRom rom;
        std::uint8_t code;
        const char* art;
    } const rows[] = {
        // Д with its descender in the cursor row
        {TCharacterRom::Cyrillic, 0xE0, ".####/..#.#/..#.#/..#.#/.#..#/#...#/#####/#...#"},
        {TCharacterRom::Cyrillic, 0xB1, ".####/#...#/#...#/.####/..#.#/.#..#/#...#/....."}, // Я
        {TCharacterRom::Cyrillic, 0xE4, "...../..#../..#../.###./#.#.#/#.#.#/.###./..#.."}, // ф
        {TCharacterRom::Cyrillic, 0x5C,
         "...../..#../.###./#.#../#.#.#/.###./..#../....."},                           // not \ .
        {TCharacterRom::A00, 0x41, ".###./#...#/#...#/#...#/#####/#...#/#...#/....."}, // A
        {TCharacterRom::A00, 0x5C, "#...#/.#.#./#####/..#../#####/..#../..#../....."}, // ¥
        {TCharacterRom::A00, 0x7E, "...../..#../...#./#####/...#./..#../...../....."}, // →
        {TCharacterRom::A02, 0x81, ".####/..#.#/..#.#/.#..#/#...#/#####/#...#/#...#"}, // Д
        {TCharacterRom::A02, 0xAD, "...../.####/#...#/#...#/.####/..#.#/.#..#/#...#"}, // Я
        {TCharacterRom::A02, 0x5C, "...../...../#..../.#.../..#../...#./....#/....."}, // "\"
    };
    for (const Row& row : rows) {
        const auto glyph = core::RomGlyph(row.rom, row.code);
        ASSERT_TRUE(glyph) << core::RomName(row.rom) << " " << std::hex << int(row.code);
        EXPECT_EQ(*glyph, Drawn(row.art))
            << core::RomName(row.rom) << " " << std::hex << int(row.code);
    }
}

TEST(RomGlyph, HasNoGlyphWhereTheTableHasNone) {
    // Codes 0x00 to 0x0F have no glyph on any generator, and are checked for every ROM in
    // CharacterRoms.
    for (const TCharacterRom rom : core::CharacterRoms)
        for (int code = 0x00; code <= 0x0F; ++code)
            EXPECT_FALSE(core::RomGlyph(rom, static_cast<std::uint8_t>(code)));
    // On the Cyrillic generator the empty range is checked at both ends, 0x80 and 0x9F, with 0xA0
    // as the first glyph after it. A00 starts at 0x20, while A02 has glyphs from 0x10 to 0xFF.
    EXPECT_FALSE(core::RomGlyph(TCharacterRom::Cyrillic, 0x80));
    EXPECT_FALSE(core::RomGlyph(TCharacterRom::Cyrillic, 0x9F));
    EXPECT_TRUE(core::RomGlyph(TCharacterRom::Cyrillic, 0xA0));
    EXPECT_FALSE(core::RomGlyph(TCharacterRom::A00, 0x1F));
    EXPECT_TRUE(core::RomGlyph(TCharacterRom::A00, 0x20));
    EXPECT_TRUE(core::RomGlyph(TCharacterRom::A02, 0x10));
    EXPECT_TRUE(core::RomGlyph(TCharacterRom::A02, 0xFF));
}

TEST(RomCode, IsTheCodeEachGeneratorShowsTheCharacterAt) {
    struct Row {
        char32_t character;
        // nullopt means that generator has no cell showing the character. '~' is absent on A00
        // because its 0x7E is the arrow, which '→' maps to instead.
        std::optional<std::uint8_t> cyrillic, a00, a02;
    } const rows[] = {
        {U'A', 0x41, 0x41, 0x41},
        {U'z', 0x7A, 0x7A, 0x7A},
        {U'{', std::nullopt, 0x7B, 0x7B}, // an extra glyph on the Cyrillic generator
        {U'}', std::nullopt, 0x7D, 0x7D},
        {U'~', std::nullopt, std::nullopt, 0x7E}, // A00: an arrow
        {U'→', std::nullopt, 0x7E, std::nullopt},
        {U'¥', std::nullopt, 0x5C, std::nullopt},
        {U'Д', 0xE0, std::nullopt, 0x81},
        {U'д', 0xE3, std::nullopt, std::nullopt},
        {U'Ж', 0xA3, std::nullopt, 0x82},
        {U'Г', 0xA1, std::nullopt, 0x92},
        {U'Ф', 0xAA, std::nullopt, 0xD8},
        {U'Ю', 0xB0, std::nullopt, 0xAC},
        {U'Я', 0xB1, std::nullopt, 0xAD},
        {U'Ё', 0xA2, std::nullopt, 0xCB},
        {U'ё', 0xB5, std::nullopt, 0xEB},
        {U'О', 0x4F, 0x4F, 0x4F},
        {U'у', 0x79, 0x79, 0x79},
        {U'Ь', 0x62, 0x62, 0x62},
        {U'ь', 0xC4, std::nullopt, std::nullopt},
        {U'«', 0xC8, std::nullopt, std::nullopt},
        {U'\t', std::nullopt, std::nullopt, std::nullopt},
        {U'\x7F', std::nullopt, std::nullopt, std::nullopt},
        {U'é', std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(core::RomCode(TCharacterRom::Cyrillic, row.character), row.cyrillic)
            << std::hex << int(row.character);
        EXPECT_EQ(core::RomCode(TCharacterRom::A00, row.character), row.a00)
            << std::hex << int(row.character);
        EXPECT_EQ(core::RomCode(TCharacterRom::A02, row.character), row.a02)
            << std::hex << int(row.character);
    }
}

TEST(RomCode, OnA02ShowsEveryCapitalAndOnA00NoneWithoutALookAlike) {
    // A02 has a cell for every capital from U+0410 to U+042F. A00 has cells only for the twelve
    // look-alikes in the string, and for no other capital.
    for (char32_t capital = U'А'; capital <= U'Я'; ++capital) {
        EXPECT_TRUE(core::RomCode(TCharacterRom::A02, capital)) << std::hex << int(capital);
        const bool lookAlike =
            std::u32string_view(U"АВЕКМНОРСТХЬ").find(capital) != std::u32string_view::npos;
        EXPECT_EQ(core::RomCode(TCharacterRom::A00, capital).has_value(), lookAlike)
            << std::hex << int(capital);
    }
}

TEST(CyrillicDrawing, IsTheCyrillicGeneratorsLetterStandingOnEachGeneratorsLine) {
    // б as the Cyrillic generator draws it, and a row lower for A02, as A02's own И at 84.
    EXPECT_EQ(core::CyrillicDrawing(TCharacterRom::A00, U'б'),
              Drawn("...##/.##../#..../####./#...#/#...#/.###./....."));
    // For A02 the same rows move down by one, the last row of б being blank.
    EXPECT_EQ(core::CyrillicDrawing(TCharacterRom::A02, U'б'),
              Drawn("...../...##/.##../#..../####./#...#/#...#/.###."));
    EXPECT_EQ(core::CyrillicDrawing(TCharacterRom::A02, U'И'),
              core::RomGlyph(TCharacterRom::A02, 0x84));
    // д fills the cursor row, so it keeps its place.
    const TGlyphRows de = Drawn("...../...../.####/..#.#/.#..#/#...#/#####/#...#");
    EXPECT_EQ(core::CyrillicDrawing(TCharacterRom::A00, U'д'), de);
    // д gives the same rows on both generators, because its drawing already fills the bottom row.
    EXPECT_EQ(core::CyrillicDrawing(TCharacterRom::A02, U'д'), de);
    // A Latin letter has no Cyrillic drawing, so the result is empty.
    EXPECT_FALSE(core::CyrillicDrawing(TCharacterRom::A00, U'b'));
}

TEST(RomName, NamesEachGeneratorOnce) {
    for (const TCharacterRom rom : core::CharacterRoms)
        EXPECT_EQ(core::RomNamed(core::RomName(rom)), rom);
    EXPECT_EQ(core::RomNamed("a00"), TCharacterRom::A00);
    // Names match case exactly, so "A00" is not found while "a00" is, and an empty name finds
    // nothing.
    EXPECT_FALSE(core::RomNamed("A00"));
    EXPECT_FALSE(core::RomNamed(""));
}
