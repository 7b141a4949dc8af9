/*
 * Converts between the text drawing of a CGRAM glyph and its eight row bytes, and writes row bytes
 * as C initialisers. ParseGlyphArt walks the drawing once: it sets bits as dots arrive and closes
 * a row at each separator through endRow, which also checks the row's length. The parse stops at
 * the first error. GlyphArt draws the rows back from their bits. GlyphInitialiser and GlyphArray
 * share AppendInitialiser, so one glyph and an array of glyphs print each glyph identically.
 */
#include "core/CgramGlyph.h"

#include "core/HexByte.h"

namespace core {

std::variant<TGlyphRows, TGlyphArtError> ParseGlyphArt(std::string_view art) {
    using TKind = TGlyphArtError::TKind;
    // One line break may end the drawing, as it ends a file's last line.
    if (art.ends_with("\r\n"))
        art.remove_suffix(2);
    else if (art.ends_with('\n') || art.ends_with('\r'))
        art.remove_suffix(1);
    TGlyphRows rows{};
    std::size_t row = 0, column = 0;
    // endRow returns the rows only as a non-error marker; callers check just for the error
    // alternative. A row with the wrong dot count is reported with column 0 and its dot count.
    auto endRow = [&]() -> std::variant<TGlyphRows, TGlyphArtError> {
        if (column != GlyphColumnCount)
            return TGlyphArtError{TKind::RowLength, row + 1, 0, column};
        ++row;
        column = 0;
        return rows;
    };
    for (std::size_t i = 0; i < art.size(); ++i) {
        const char c = art[i];
        if (c == '/' || c == '\n' || c == '\r') {
            // CRLF is one row break, not two, so it does not produce an empty row in between.
            if (c == '\r' && i + 1 < art.size() && art[i + 1] == '\n')
                ++i;
            if (auto ended = endRow(); std::holds_alternative<TGlyphArtError>(ended))
                return ended;
            continue;
        }
        const bool lit = c == '#' || c == '1', dark = c == '.' || c == '0';
        if (!lit && !dark)
            return TGlyphArtError{TKind::NotADot, row + 1, column + 1, 0, i};
        // Dots past column 5 or row 8 are still counted but not stored, so the array is never
        // overrun; the length or count error comes later. Column 0 sets bit 4 (0x10), column 4
        // sets bit 0.
        if (column < GlyphColumnCount && row < GlyphRowCount && lit)
            rows[row] |= static_cast<std::uint8_t>(1u << (GlyphColumnCount - 1 - column));
        ++column;
    }
    // The last row has no separator after it, so it is closed here. Empty art, or art ending in
    // "/", leaves a last row of 0 dots and gives RowLength.
    if (auto ended = endRow(); std::holds_alternative<TGlyphArtError>(ended))
        return ended;
    // Row 8 ends the eighth row, so anything other than exactly 8 closed rows is refused.
    if (row != GlyphRowCount)
        return TGlyphArtError{TKind::RowCount, 0, 0, row};
    return rows;
}

std::string GlyphArt(const TGlyphRows& rows, char lit, char dark, std::string_view rowEnd) {
    std::string art;
    for (const std::uint8_t row : rows) {
        for (std::size_t column = 0; column < GlyphColumnCount; ++column)
            art += (row >> (GlyphColumnCount - 1 - column)) & 1u ? lit : dark;
        art += rowEnd;
    }
    return art;
}

namespace {

// Built in place: the window formats both texts at every refresh of its
// glyph page, and a string put together from pieces costs an allocation a piece.
void AppendInitialiser(std::string& out, const TGlyphRows& rows) {
    out += '{';
    for (std::size_t row = 0; row < rows.size(); ++row) {
        out += row == 0 ? "0x" : ", 0x";
        AppendHexByte(out, rows[row]);
    }
    out += '}';
}

// "{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}"
constexpr std::size_t InitialiserLength = 2 + 8 * 4 + 7 * 2;

} // namespace

std::string GlyphInitialiser(const TGlyphRows& rows) {
    std::string list;
    // 48 characters: two braces, eight "0xHH" of 4, and seven ", " separators of 2.
    list.reserve(InitialiserLength);
    AppendInitialiser(list, rows);
    return list;
}

std::string GlyphArray(std::span<const TGlyphRows> glyphs) {
    std::string text;
    text.reserve(4 + glyphs.size() * (InitialiserLength + 16));
    text += "{\n";
    for (std::size_t slot = 0; slot < glyphs.size(); ++slot) {
        text += "    /* ";
        text += std::to_string(slot);
        text += " */ ";
        AppendInitialiser(text, glyphs[slot]);
        // The last slot gets no comma, so the list stays valid C.
        text += slot + 1 < glyphs.size() ? ",\n" : "\n";
    }
    text += '}';
    return text;
}

} // namespace core
