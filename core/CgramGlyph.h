#pragma once
// The display's user-defined glyphs: its CGRAM holds 8 of them, each 8 rows
// of 5 dots, written to the controller as 8 bytes, one a row, top row first,
// with the leftmost dot at bit 4 and the rightmost at bit 0.
//
// A glyph is drawn as text, a row a line: '#' or '1' a lit dot, '.' or '0'
// a dark one, rows separated by '/' or a line break (CR, LF or CRLF; one may
// end the drawing too):
//     ".##../#..#./#..#./.##../...../...../...../....."  is the degree sign,
// {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace core {

inline constexpr std::size_t CgramSlotCount = 8;
inline constexpr std::size_t GlyphRowCount = 8;
inline constexpr std::size_t GlyphColumnCount = 5;

// Top row first; each byte 0x00..0x1F.
using TGlyphRows = std::array<std::uint8_t, GlyphRowCount>;

// Why a drawing is no glyph, and where: rows and columns count from 1.
struct TGlyphArtError {
    enum class TKind {
        NotADot,   // at `row`, `column` (byte `offset`): a character other than # 1 . 0
        RowLength, // row `row` has `count` dots
        RowCount,  // the drawing has `count` rows
    } kind;
    std::size_t row = 0, column = 0, count = 0;
    std::size_t offset = 0; // from 0, where the character that is no dot starts
    friend bool operator==(const TGlyphArtError&, const TGlyphArtError&) = default;
};

// The glyph a drawing shows, or the first thing wrong with it, looked for
// row by row: a character that is no dot, then a row's length, then the
// number of rows.
std::variant<TGlyphRows, TGlyphArtError> ParseGlyphArt(std::string_view art);

// The drawing of a glyph: 8 lines of 5 characters, `lit` and `dark`, each
// line ended by `rowEnd`. Bits 5 to 7 of a row are not drawn (the display
// ignores them).
std::string GlyphArt(const TGlyphRows& rows, char lit = '#', char dark = '.',
                     std::string_view rowEnd = "\n");

// A glyph's row bytes as a C initialiser list:
// "{0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00}".
std::string GlyphInitialiser(const TGlyphRows& rows);

// Glyphs for consecutive slots from 0 as a C initialiser of an array, a slot a
// line, named in a comment, lines ended by "\n" and no line end after the "}":
//     {
//         /* 0 */ {0x0C, 0x12, 0x12, 0x0C, 0x00, 0x00, 0x00, 0x00},
//         /* 1 */ {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x00, 0x04, 0x00}
//     }
std::string GlyphArray(std::span<const TGlyphRows> glyphs);

} // namespace core
