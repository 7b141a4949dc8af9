#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

// A cell's rectangle in picture pixels; its edges lie on the grid lines.
struct TGlyphFrame {
    std::uint8_t x0, x1, y0, y1;
};

// The chosen cell. Between HitTest and Code `code` holds the cell index; after
// Code it holds the cell's LCD code. All 0 at start.
struct TPickerSelection {
    TGlyphFrame frame;
    std::uint8_t code;
};

// One glyph of the picker: its place, its LCD code and its 5 by 7 dot pattern,
// top row first, each row with bit 4 as the leftmost dot and bit 0 the rightmost.
struct TGlyphCell {
    int row, column;
    std::uint8_t code;
    std::array<std::uint8_t, 7> dots;
};

struct TGlyphPicture {
    static constexpr int Width = 115, Height = 126;
    std::vector<std::uint8_t> rgb; // 3 bytes a pixel, R G B, row-major, no padding

    // The pixel as 0xRRGGBB. (x, y) must lie inside the picture; a point outside,
    // or a picture with no pixels, gives 0.
    std::uint32_t Pixel(int x, int y) const;
};

// The 6 by 5 grid of extra glyphs of the LCD's Cyrillic character generator:
// its geometry, the hit test of a click, each cell's code and dot pattern, the
// picture drawn from them, and the current selection.
class TExtraGlyphTable {
public:
    static constexpr int ColumnCount = 6, RowCount = 5;
    static constexpr int CellWidth = 19,
                         CellHeight = 25; // neighbouring cells share their border line
    static constexpr int CellCount = ColumnCount * RowCount;

    // By cell index 6 * row + column, from top left to bottom right.
    static const std::array<TGlyphCell, CellCount>& Cells();

    // Selects the cell whose inside holds (x, y): the frame becomes its rectangle
    // and the stored code its cell index. The bounds are strict, so a point on a
    // grid line, on the outer border or outside the picture hits nothing and
    // leaves the selection as it was.
    void HitTest(int x, int y);

    // Translates a stored cell index 0..29 into that cell's LCD code, stores and
    // returns it. Every LCD code is 0x7B or more, so calling again changes nothing.
    // Before any hit the stored 0 is read as cell 0.
    std::uint8_t Code();

    TGlyphFrame Frame() const;

    // " 0x" and the stored code in two upper-case hex digits, e.g. " 0x7B".
    std::string CodeText() const;

    // White, with black grid lines on every x that is a multiple of 19 and every y
    // that is a multiple of 25 (so x = 114 and y = 125 close the last cells), and
    // each set dot drawn as a black 2 by 2 square at (19c + 3 + 3dx, 25r + 3 + 3dy).
    static TGlyphPicture GlyphPicture();

    const TPickerSelection& PickerSelection() const;

private:
    TPickerSelection selection{};
};

} // namespace core
