#pragma once
// The character generators of HD44780-compatible controllers: the glyph each
// draws at a code, and the code at which each shows a character as itself.
//
// Three generators: the Cyrillic one (English-Russian, the one the LCD page's
// codes are for), the Japanese standard A00 (the most common module) and the
// European standard A02. Codes 00..07 and their mirror 08..0F are the 8 CGRAM
// glyphs on all three; no table holds them.
//
// Worked example:
//     RomGlyph(TCharacterRom::A00, 0x41)  -> {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00}  (A)
//     RomCode(TCharacterRom::Cyrillic, U'Д') -> 0xE0
//     RomCode(TCharacterRom::A00, U'Д')      -> nullopt (A00 has no Д: it needs a CGRAM glyph)
//     RomCode(TCharacterRom::A02, U'Д')      -> 0x81 (A02's own capital)
//     RomCode(TCharacterRom::A00, U'о')      -> 0x6F (the Latin o looks the same)
//     CyrillicDrawing(TCharacterRom::A00, U'Д') -> the Cyrillic generator's Д at E0

#include "core/CgramGlyph.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

enum class TCharacterRom : std::uint8_t { Cyrillic, A00, A02 };

inline constexpr std::array<TCharacterRom, 3> CharacterRoms{TCharacterRom::Cyrillic,
                                                            TCharacterRom::A00, TCharacterRom::A02};

// The short name the command line takes: "cyrillic", "a00", "a02".
std::string_view RomName(TCharacterRom rom);
std::optional<TCharacterRom> RomNamed(std::string_view name);

// The glyph the generator draws at `code`, rows top to bottom, bit 4 the
// leftmost dot, row 8 the cursor row. nullopt where the table has no glyph:
// 00..0F (CGRAM) everywhere, 10..1F and 80..9F on the Cyrillic generator
// (module makers differ there), 10..1F on A00.
std::optional<TGlyphRows> RomGlyph(TCharacterRom rom, std::uint8_t code);

// The code at which the generator shows `character` as itself, or nullopt.
// Cyrillic: the LCD page's rule (IsShownAsItself and the encoder's codes).
// A00: the printable ASCII characters but \ (its yen sign, so ¥ is 5C), with
// → ← at 7E 7F. A02: printable ASCII, \ and ~ included. On both, a Russian
// letter goes to its Latin look-alike (А В Е К М Н О Р С Т Х Ь, а е о р с у х),
// and on A02 the other capitals and ё to A02's own Cyrillic glyphs.
std::optional<std::uint8_t> RomCode(TCharacterRom rom, char32_t character);

// One of the 66 letters of the Russian alphabet (Ё and ё included).
bool IsRussianLetter(char32_t character);

// For a Russian letter that `rom` has no code for, the glyph to load into a
// CGRAM slot: the Cyrillic generator's own drawing of the letter. A02 draws its
// letters a row lower than the other two, so there a drawing whose bottom row
// is dark is moved down a row to stand on the same line as A02's letters; a
// letter with a descender (Д Ц Щ д ц щ ф) keeps its place. nullopt for a
// character that is no Russian letter.
std::optional<TGlyphRows> CyrillicDrawing(TCharacterRom rom, char32_t letter);

} // namespace core
