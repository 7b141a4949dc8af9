/*
 * Holds the picker's 30 glyph cells in a compile-time table, draws the picker picture from that
 * table once at compile time, and keeps the current selection. A click goes to HitTest, which
 * stores the cell's frame and index. Code then swaps the index for the cell's LCD code from the
 * same table, and CodeText formats whatever is stored at that moment. The picture and the hit test
 * share the 19 by 25 cell geometry, so drawn dots, grid lines and clickable areas line up.
 */
#include "core/ExtraGlyphTable.h"

#include "core/HexByte.h"

#include <cstddef>

namespace core {

namespace {

using Table = TExtraGlyphTable;

// Each entry's row and column give its index as 6 * row + column, which the static_assert below
// checks; DrawPicture reads only bits 4..0 of each dot byte.
constexpr std::array<TGlyphCell, Table::CellCount> GlyphCells{{
    // row, column, code, dot rows top to bottom              index
    {0, 0, 0x7B, {0x17, 0x15, 0x15, 0x15, 0x17, 0x00, 0x00}}, //  0
    {0, 1, 0x7C, {0x17, 0x11, 0x17, 0x14, 0x17, 0x00, 0x00}}, //  1
    {0, 2, 0x7D, {0x17, 0x14, 0x17, 0x11, 0x17, 0x00, 0x00}}, //  2
    {0, 3, 0x7E, {0x01, 0x05, 0x09, 0x1F, 0x08, 0x04, 0x00}}, //  3
    {0, 4, 0xC8, {0x00, 0x00, 0x04, 0x09, 0x12, 0x09, 0x04}}, //  4
    {0, 5, 0xC9, {0x00, 0x00, 0x04, 0x12, 0x09, 0x12, 0x04}}, //  5
    {1, 0, 0xCA, {0x00, 0x00, 0x00, 0x00, 0x09, 0x12, 0x1B}}, //  6
    {1, 1, 0xCB, {0x1B, 0x09, 0x12, 0x00, 0x00, 0x00, 0x00}}, //  7
    {1, 2, 0xCC, {0x12, 0x1A, 0x16, 0x12, 0x07, 0x05, 0x07}}, //  8
    {1, 3, 0xCE, {0x03, 0x04, 0x04, 0x0E, 0x04, 0x04, 0x18}}, //  9
    {1, 4, 0xCF, {0x04, 0x0A, 0x08, 0x1E, 0x08, 0x08, 0x0F}}, // 10
    {1, 5, 0xD1, {0x00, 0x00, 0x00, 0x04, 0x04, 0x04, 0x04}}, // 11
    {2, 0, 0xD2, {0x00, 0x00, 0x0A, 0x0A, 0x0A, 0x00, 0x0E}}, // 12
    {2, 1, 0xD3, {0x00, 0x00, 0x0A, 0x0A, 0x0A, 0x00, 0x0A}}, // 13
    {2, 2, 0xD6, {0x14, 0x08, 0x15, 0x02, 0x04, 0x08, 0x10}}, // 14
    {2, 3, 0xD7, {0x0E, 0x04, 0x04, 0x04, 0x04, 0x0E, 0x00}}, // 15
    {2, 4, 0xD8, {0x1F, 0x0A, 0x0A, 0x0A, 0x0A, 0x1F, 0x00}}, // 16
    {2, 5, 0xD9, {0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04}}, // 17
    {3, 0, 0xDA, {0x04, 0x04, 0x04, 0x04, 0x15, 0x0E, 0x04}}, // 18
    {3, 1, 0xDB, {0x10, 0x12, 0x16, 0x1F, 0x16, 0x12, 0x10}}, // 19
    {3, 2, 0xDC, {0x01, 0x09, 0x0D, 0x1F, 0x0D, 0x09, 0x01}}, // 20
    {3, 3, 0xDD, {0x10, 0x11, 0x15, 0x1F, 0x15, 0x11, 0x10}}, // 21
    {3, 4, 0xDE, {0x10, 0x1C, 0x11, 0x02, 0x04, 0x08, 0x10}}, // 22
    {3, 5, 0xE8, {0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, // 23
    {4, 0, 0xE9, {0x09, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00}}, // 24
    {4, 1, 0xED, {0x04, 0x0E, 0x0E, 0x0E, 0x1F, 0x04, 0x00}}, // 25
    {4, 2, 0xEE, {0x00, 0x0A, 0x00, 0x11, 0x00, 0x0A, 0x00}}, // 26
    {4, 3, 0xEF, {0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E, 0x00}}, // 27
    {4, 4, 0xF4, {0x11, 0x1F, 0x11, 0x1F, 0x11, 0x1F, 0x11}}, // 28
    {4, 5, 0xFF, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}}, // 29
}};

// The rows must sit at their own index, since HitTest stores the index and Code
// looks the row up by it.
static_assert([] {
    // Runs at compile time, so a misplaced entry stops the build instead of making Code return
    // another cell's code.
    for (std::size_t index = 0; index < GlyphCells.size(); ++index) {
        const TGlyphCell& cell = GlyphCells[index];
        if (static_cast<std::size_t>(cell.row * Table::ColumnCount + cell.column) != index)
            return false;
    }
    return true;
}());

// The picture is as wide and high as the grid plus its closing line.
static_assert(TGlyphPicture::Width == Table::ColumnCount * Table::CellWidth + 1);
static_assert(TGlyphPicture::Height == Table::RowCount * Table::CellHeight + 1);

// Seven rows of five dots match the seven bytes of TGlyphCell::dots; the last dot ends 3 + 3*4 + 1
// = 16 pixels right of the cell's left line and 3 + 3*6 + 1 = 22 below its top, inside the 19 by
// 25 cell.
constexpr int DotRowCount = 7, DotColumnCount = 5;
constexpr int DotOffset = 3; // from the cell's top-left grid pixel to its first dot
constexpr int DotPitch = 3;  // dots are 2 by 2 with one pixel of space between
constexpr int DotSize = 2;

// All three channels get the same value, so white and black set R, G and B alike; the whole
// picture is 115 * 126 * 3 = 43470 bytes.
constexpr std::size_t BytesPerPixel = 3;
constexpr std::uint8_t White = 0xFF, Black = 0x00;
constexpr std::size_t PictureBytes =
    std::size_t{TGlyphPicture::Width} * TGlyphPicture::Height * BytesPerPixel;

using PictureArray = std::array<std::uint8_t, PictureBytes>;

// Byte index of pixel (x, y)'s red channel in row-major order: (1, 0) gives 3 and (0, 1) gives 115
// * 3 = 345. It checks no bounds, so callers keep x and y inside the picture.
constexpr std::size_t PixelOffset(int x, int y) {
    return (static_cast<std::size_t>(y) * TGlyphPicture::Width + static_cast<std::size_t>(x)) *
           BytesPerPixel;
}

constexpr void PaintBlack(PictureArray& rgb, int x, int y) {
    const std::size_t offset = PixelOffset(x, y);
    for (std::size_t channel = 0; channel < BytesPerPixel; ++channel)
        rgb[offset + channel] = Black;
}

// Starts all white, paints every pixel whose x is a multiple of 19 or whose y is a multiple of 25
// as grid, then paints each set dot as a 2 by 2 square. Cell 8 (row 1, column 2) has its first dot
// at x = 19*2 + 3 = 41, y = 25*1 + 3 = 28, and its dot in column 4 of row 0 covers x 53..54, y
// 28..29.
constexpr PictureArray DrawPicture() {
    constexpr int Width = TGlyphPicture::Width, Height = TGlyphPicture::Height;
    PictureArray rgb{};
    for (std::uint8_t& channel : rgb)
        channel = White;

    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (x % Table::CellWidth == 0 || y % Table::CellHeight == 0)
                PaintBlack(rgb, x, y);

    for (const TGlyphCell& cell : GlyphCells) {
        const int cellLeft = Table::CellWidth * cell.column + DotOffset;
        const int cellTop = Table::CellHeight * cell.row + DotOffset;
        for (int dy = 0; dy < DotRowCount; ++dy) {
            const std::uint8_t dotRow = cell.dots[static_cast<std::size_t>(dy)];
            for (int dx = 0; dx < DotColumnCount; ++dx) {
                // The shift binds tighter than &, so column dx tests bit 4 - dx, making bit 4 the
                // leftmost dot.
                if ((dotRow >> (DotColumnCount - 1 - dx) & 1) == 0)
                    continue;
                const int left = cellLeft + DotPitch * dx, top = cellTop + DotPitch * dy;
                for (int py = 0; py < DotSize; ++py)
                    for (int px = 0; px < DotSize; ++px)
                        PaintBlack(rgb, left + px, top + py);
            }
        }
    }
    return rgb;
}

// The picture depends on nothing but the tables above, so it is drawn once, by the
// compiler; GlyphPicture only copies it.
constexpr PictureArray Picture = DrawPicture();

} // namespace

// Points outside the 115 by 126 area are rejected first, then a buffer too short for the offset,
// such as an empty rgb, so both cases give 0 without reading past the vector.
std::uint32_t TGlyphPicture::Pixel(int x, int y) const {
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        return 0;
    const std::size_t offset = PixelOffset(x, y);
    if (offset + BytesPerPixel > rgb.size())
        return 0;
    return (std::uint32_t{rgb[offset]} << 16) | (std::uint32_t{rgb[offset + 1]} << 8) |
           rgb[offset + 2];
}

const std::array<TGlyphCell, TExtraGlyphTable::CellCount>& TExtraGlyphTable::Cells() {
    return GlyphCells;
}

// Every cell is tested with strict bounds, and since neighbouring cells share a grid line that the
// bounds exclude, at most one cell matches. A click at (50, 30) lies in column 2 (38 < 50 < 57)
// and row 1 (25 < 30 < 50), so the frame becomes {38, 57, 25, 50} and code 8. Right and bottom
// reach at most 114 and 125, which fit in uint8_t.
void TExtraGlyphTable::HitTest(int x, int y) {
    for (int column = 0; column < ColumnCount; ++column) {
        for (int row = 0; row < RowCount; ++row) {
            const int left = CellWidth * column, right = left + CellWidth;
            const int top = CellHeight * row, bottom = top + CellHeight;
            if (left < x && x < right && top < y && y < bottom) {
                selection.frame = {static_cast<std::uint8_t>(left),
                                   static_cast<std::uint8_t>(right), static_cast<std::uint8_t>(top),
                                   static_cast<std::uint8_t>(bottom)};
                selection.code = static_cast<std::uint8_t>(row * ColumnCount + column);
            }
        }
    }
}

// An index below 30 is replaced by its cell's code, e.g. 8 by 0xCC; an already translated code is
// at least 0x7B and stays as it is.
std::uint8_t TExtraGlyphTable::Code() {
    if (selection.code < CellCount)
        selection.code = GlyphCells[selection.code].code;
    return selection.code;
}

TGlyphFrame TExtraGlyphTable::Frame() const {
    return selection.frame;
}

// Formats whatever code holds at the time, so between HitTest and Code it shows the cell index,
// e.g. " 0x08", not the LCD code.
std::string TExtraGlyphTable::CodeText() const {
    std::string text = " 0x";
    AppendHexByte(text, selection.code);
    return text;
}

// Copies the compile-time picture into a new vector, so changes a caller makes to the returned
// pixels never reach Picture.
TGlyphPicture TExtraGlyphTable::GlyphPicture() {
    return TGlyphPicture{std::vector<std::uint8_t>(Picture.begin(), Picture.end())};
}

const TPickerSelection& TExtraGlyphTable::PickerSelection() const {
    return selection;
}

} // namespace core
