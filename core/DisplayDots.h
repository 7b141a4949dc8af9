#pragma once
// A planned display drawn dot for dot: every cell 5 dots wide and 8 high (the
// 8th the cursor row), from the chosen generator's glyphs and the controllers'
// CGRAM slots, as a grid of dots, as a picture with the gaps of a module, and
// as text.
//
// Worked example, a 8x1 on the Cyrillic generator showing "Д":
//     DisplayDots(plan): 40 x 8 dots; Lit(0, 0) is false, Lit(1, 0) true
//         (E0's top row is 0F: .####), Lit(0, 7) true (the descender, 11: #...#)
//     DotPreview(plan) starts ".#### ..... ....." (a cell of 5, a space between
//         cells) and has 8 lines, one a dot row
//     DrawDisplay(plan, {}) with the default spacing is
//         2*4 + 8*(5*3 + 4*1) + 7*4 = 188 pixels wide

#include "core/CgramGlyph.h"
#include "core/DisplayPlan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The glyph the cell shows: its slot's glyph for 08..0F, else the generator's.
TGlyphRows CellGlyph(const TDisplayPlan& plan, const TDisplayCell& cell);

struct TDisplayDots {
    int width = 0, height = 0;     // in dots: 5 a column, 8 a row
    std::vector<std::uint8_t> lit; // row by row, 1 lit, 0 not

    // False outside the grid.
    bool Lit(int x, int y) const;
};

TDisplayDots DisplayDots(const TDisplayPlan& plan);

// The display as text: a line per dot row, `lit` and `unlit` a dot, a space
// between cells, an empty line between rows of cells; every line ends in "\n".
std::string DotPreview(const TDisplayPlan& plan, char lit = '#', char unlit = '.');

// Sizes in pixels of the drawn module. A real module's dots are about 0.55 by
// 0.65 mm with 0.05 mm between them, its characters 0.6 mm apart across and
// 0.4 mm down; the defaults keep the cells apart as clearly with square dots.
struct TDotSpacing {
    int dot = 3;     // side of a dot
    int dotGap = 1;  // between dots of a cell
    int cellGap = 4; // between the cells of a row
    int rowGap = 6;  // between rows of cells
    int margin = 4;  // around the whole

    int CellWidth() const { return 5 * dot + 4 * dotGap; }
    int CellHeight() const { return 8 * dot + 7 * dotGap; }
};

enum class TDotPixel : std::uint8_t { Background, Unlit, Lit };

struct TDisplayPicture {
    int width = 0, height = 0;
    std::vector<TDotPixel> pixels; // row by row

    // Background outside the picture.
    TDotPixel Pixel(int x, int y) const;
};

// Width: 2 margins, `columns` cells and the gaps between them; height alike.
int PictureWidth(const TDisplayGeometry& geometry, const TDotSpacing& spacing);
int PictureHeight(const TDisplayGeometry& geometry, const TDotSpacing& spacing);

TDisplayPicture DrawDisplay(const TDisplayPlan& plan, const TDotSpacing& spacing);

struct TCellPlace {
    int row, column; // from 0
    friend bool operator==(const TCellPlace&, const TCellPlace&) = default;
};

// The cell whose rectangle (its dots and the gaps between them, not the gaps
// around it) holds the pixel, or nullopt for a margin or a gap between cells.
std::optional<TCellPlace> CellAt(const TDisplayGeometry& geometry, const TDotSpacing& spacing,
                                 int x, int y);

} // namespace core
