#pragma once
// A whole display planned at once: the text of each row turned into the codes
// of its cells, and the CGRAM glyphs each controller needs for them, or the
// one reason the text cannot be shown as written.
//
// A character goes to the code at which the character generator shows it
// (core/CharacterRom.h: on the Cyrillic generator the LCD page's rule), else
// to a CGRAM slot: first the user's glyphs, then, on A00 and A02, the Russian
// letters the generator lacks, each with the Cyrillic generator's drawing. A
// cell of slot s holds 0x08 + s, the mirror of s, so that no data byte is 0x00
// and a C string of a row stays whole. Slots are planned per controller, in
// this order: the user's glyphs that its rows use, in the order given, then the
// letters in the order they first appear (row by row, left to right). Only
// glyphs that some cell shows take a slot.
//
// Worked example: 16x2 on A00, rows "Дом" and "Код 42":
//     Д has no code on A00: slot 0 gets the Cyrillic generator's Д;
//     о, К are Latin look-alikes (6F, 4B); м and д need slots 1 and 2.
//     row 0 cells: 08 6F 09, then spaces (20) to column 15
//     row 1 cells: 4B 6F 0A 20 34 32, then spaces
//     slots of controller 0: Д, м, д
// Nine letters that need a slot on one controller are an error naming the
// ninth with its row and column; on a 40x4, rows 1-2 and rows 3-4 have 8 each.

#include "core/CgramGlyph.h"
#include "core/CharacterRom.h"
#include "core/DisplayGeometry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace core {

// A character the user draws: it takes a slot wherever the text uses it.
struct TUserGlyph {
    char32_t character;
    TGlyphRows rows;
};

struct TDisplayConfig {
    TCharacterRom rom = TCharacterRom::Cyrillic;
    TDisplayGeometry geometry = DisplayGeometries[DefaultGeometryIndex];
    // A start address for each run of the geometry, in its order; empty for
    // the geometry's own.
    std::vector<std::uint8_t> lineAddresses;
    std::vector<TUserGlyph> glyphs;
};

// The first code of the slots' mirror: slot s is shown by 0x08 + s.
inline constexpr std::uint8_t FirstSlotCode = 0x08;
inline constexpr std::uint8_t BlankCode = 0x20; // what a cleared display holds

struct TDisplayCell {
    std::uint8_t code;    // BlankCode where the row's text has ended
    char32_t character;   // the text's character (composed), U' ' past its end
    std::uint8_t address; // in its controller's DDRAM
    int controller;
    bool written; // part of the row's text, so sent; else left as cleared
};

struct TSlot {
    char32_t character;
    TGlyphRows rows;
    bool user; // the user's glyph, else a letter drawn as the Cyrillic generator draws it
};

struct TDisplayPlan {
    TCharacterRom rom;
    TDisplayGeometry geometry;
    std::vector<std::uint8_t> lineAddresses; // one per run, as used
    std::vector<TDisplayCell> cells;         // row by row, geometry.columns a row
    std::vector<std::vector<TSlot>> slots;   // per controller; slot 0 first, at most 8

    const TDisplayCell& Cell(int row, int column) const {
        return cells[static_cast<std::size_t>(row * geometry.columns + column)];
    }
    // The number of written cells of a row: its text's characters.
    int TextLength(int row) const;
};

// A character that needed a slot and got none: rows and columns from 1.
struct TUnslotted {
    char32_t character;
    int row, column;
    int controller; // from 0
    friend bool operator==(const TUnslotted&, const TUnslotted&) = default;
};

// Why the text cannot be shown. Rows and columns count from 1; a column counts
// characters (a letter and its combining mark are one).
struct TDisplayError {
    enum class TKind {
        TooManyRows,             // `count` rows of text for the display's `limit`
        LineAddressCount,        // `count` addresses for the geometry's `limit` runs
        LineAddressRange,        // run `row` (from 1) at `address`: past its memory line or out
        LineAddressOverlap,      // runs `row` and `other` share cells of one controller's memory
        GlyphTwice,              // `character` has two glyphs
        GlyphOfShownCharacter,   // `character` is shown by the generator itself
        NotUtf8,                 // row `row`: no valid UTF-8 at byte `column`
        MarkComposesIntoNothing, // `character` at `row`, `column` with `mark`
        NotShown,                // `character` at `row`, `column`: no code and no glyph
        RowTooLong,              // row `row` has `count` characters, `limit` fit
        TooManyGlyphs,           // `unslotted`: every character without a slot
    } kind;
    int row = 0, column = 0, count = 0, limit = 0, other = 0;
    std::uint8_t address = 0;
    char32_t character = 0, mark = 0;
    std::vector<TUnslotted> unslotted{};
    friend bool operator==(const TDisplayError&, const TDisplayError&) = default;
};

// Plans `rows` (UTF-8, one a display row from the top; fewer than the display
// has leave the rest blank) on the configured display. The checks run in this
// order and the first that fails is the error: the number of rows, the line
// addresses, the glyphs, then row by row each character and the row's length,
// then the slots.
std::variant<TDisplayPlan, TDisplayError> PlanDisplay(const TDisplayConfig& config,
                                                      std::span<const std::string> rows);

} // namespace core
