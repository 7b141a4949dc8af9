/*
 * Tests a table of 30 extra LCD glyphs laid out as 5 rows of 6 cells, each cell holding a code and
 * seven 5-dot rows. It also covers the picker that selects a cell by clicking and the 115 by 126
 * RGB picture drawn from the cells. A click runs HitTest, which stores the cell's index in the
 * picker selection, then Code, which turns that index into the cell's LCD code once and stores it
 * back. Frame and CodeText then read the result. Points off any cell's inside leave the earlier
 * selection untouched.
 */
#include "core/ExtraGlyphTable.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

using core::TExtraGlyphTable;
using core::TGlyphPicture;

namespace {

// A few glyphs as the character generator's datasheet draws them, by cell
// index (6 * row + column): # a lit dot, . a dark one, top row first.
struct TDrawnGlyph {
    int index;
    std::array<std::string, 7> rows;
};
// Only some cells are drawn here. Each drawing is checked against both the table's dots and the
// picture.
const TDrawnGlyph DrawnGlyphs[] = {
    {0, {"#.###", "#.#.#", "#.#.#", "#.#.#", "#.###", ".....", "....."}},
    {3, {"....#", "..#.#", ".#..#", "#####", ".#...", "..#..", "....."}},
    {14, {"#.#..", ".#...", "#.#.#", "...#.", "..#..", ".#...", "#...."}},
    {19, {"#....", "#..#.", "#.##.", "#####", "#.##.", "#..#.", "#...."}},
    {25, {"..#..", ".###.", ".###.", ".###.", "#####", "..#..", "....."}},
    {28, {"#...#", "#####", "#...#", "#####", "#...#", "#####", "#...#"}},
    {29, {"#####", "#####", "#####", "#####", "#####", "#####", "#####"}},
};

// The LCD codes of a few cells, by cell index.
const std::pair<int, int> CellCodes[] = {
    {0, 0x7B},  {3, 0x7E},  {4, 0xC8},  {8, 0xCC},  {9, 0xCE},  {11, 0xD1},
    {14, 0xD6}, {22, 0xDE}, {23, 0xE8}, {25, 0xED}, {28, 0xF4}, {29, 0xFF},
};

// Turns seven 5-bit dot rows into strings, with bit 0x10 as the leftmost dot, so 0x11 gives
// "#...#". Bits above 0x10 are never read.
std::array<std::string, 7> Drawn(const std::array<std::uint8_t, 7>& dots) {
    std::array<std::string, 7> rows;
    for (std::size_t dy = 0; dy < rows.size(); ++dy)
        for (int dx = 0; dx < 5; ++dx)
            rows[dy] += (dots[dy] & (0x10 >> dx)) ? '#' : '.';
    return rows;
}

// Colours as Pixel packs them, with red in the top byte.
constexpr std::uint32_t White = 0xFFFFFF, Black = 0x000000;

void ExpectFrame(const core::TGlyphFrame& frame, int x0, int x1, int y0, int y1) {
    EXPECT_EQ(frame.x0, x0);
    EXPECT_EQ(frame.x1, x1);
    EXPECT_EQ(frame.y0, y0);
    EXPECT_EQ(frame.y1, y1);
}

// The selection as the picker view sees it after one click: hit test, then code.
struct TClickResult {
    core::TGlyphFrame frame;
    std::uint8_t code;
    std::string codeText;
};

// Code is called before CodeText, so the text is read after the stored index has become the LCD
// code.
TClickResult Click(TExtraGlyphTable& table, int x, int y) {
    table.HitTest(x, y);
    const std::uint8_t code = table.Code();
    return {table.Frame(), code, table.CodeText()};
}

} // namespace

TEST(ExtraGlyphTable, CellsSitRowByRow) {
    const auto& cells = TExtraGlyphTable::Cells();
    // Index 13, for example, sits at row 2, column 1.
    for (int index = 0; index < 30; ++index) {
        EXPECT_EQ(cells[static_cast<std::size_t>(index)].row, index / 6) << "cell " << index;
        EXPECT_EQ(cells[static_cast<std::size_t>(index)].column, index % 6) << "cell " << index;
    }
}

TEST(ExtraGlyphTable, CellsHoldTheDatasheetsGlyphs) {
    for (const TDrawnGlyph& glyph : DrawnGlyphs)
        EXPECT_EQ(Drawn(TExtraGlyphTable::Cells()[static_cast<std::size_t>(glyph.index)].dots),
                  glyph.rows)
            << "cell " << glyph.index;
}

// The codes rise from cell to cell, from 0x7B on, so a code out of place shows too.
TEST(ExtraGlyphTable, CellsHoldTheirCodesInRisingOrder) {
    const auto& cells = TExtraGlyphTable::Cells();
    for (const auto& [index, code] : CellCodes)
        EXPECT_EQ(cells[static_cast<std::size_t>(index)].code, code) << "cell " << index;
    EXPECT_EQ(cells.front().code, 0x7B);
    for (std::size_t index = 1; index < cells.size(); ++index)
        EXPECT_GT(cells[index].code, cells[index - 1].code) << "cell " << index;
}

TEST(ExtraGlyphTable, StartsWithNothingSelected) {
    TExtraGlyphTable table;
    // Before any click, the frame is all zeros and the stored code is 0, shown with a leading
    // space as " 0x00".
    ExpectFrame(table.Frame(), 0, 0, 0, 0);
    EXPECT_EQ(table.PickerSelection().code, 0);
    EXPECT_EQ(table.CodeText(), " 0x00");
}

TEST(ExtraGlyphTable, ClickInsideACellSelectsIt) {
    // Cells are 19 pixels wide and 25 high, with grid lines on the multiples, so a point's cell is
    // (x / 19, y / 25) and its frame spans the lines around it. For example, (30, 60) gives column
    // 1, row 2, a frame of 19-38 by 50-75, cell 13 and code 0xD3. The first and last pixels inside
    // a cell lie one past and one before its lines.
    struct {
        const char* name;
        int x, y;
        int x0, x1, y0, y1;
        const char* codeText;
    } const rows[] = {
        {"TopLeftGlyphMiddle", 10, 10, 0, 19, 0, 25, " 0x7B"},
        {"BottomRightGlyph", 105, 120, 95, 114, 100, 125, " 0xFF"},
        {"Row2Column1", 30, 60, 19, 38, 50, 75, " 0xD3"},
        {"FirstPixelInsideTopLeft", 1, 1, 0, 19, 0, 25, " 0x7B"},
        {"LastPixelInsideTopLeft", 18, 24, 0, 19, 0, 25, " 0x7B"},
        {"FirstPixelInsideRow1Column1", 20, 26, 19, 38, 25, 50, " 0xCB"},
        {"LastPixelInsidePicture", 113, 124, 95, 114, 100, 125, " 0xFF"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TExtraGlyphTable table;
        const TClickResult result = Click(table, row.x, row.y);
        ExpectFrame(result.frame, row.x0, row.x1, row.y0, row.y1);
        EXPECT_EQ(result.codeText, row.codeText);
        // After Code, the picker selection holds the LCD code rather than the cell index.
        EXPECT_EQ(table.PickerSelection().code, result.code);
    }
}

// Every point from a little outside the picture on every side: the inside of a
// cell selects that cell; grid lines, the outer border and the outside leave the
// previous selection (here cell 13) exactly as it was.
TEST(ExtraGlyphTable, EveryPointSelectsItsCellOrNothing) {
    // Covers every point from 3 pixels outside each edge. Each point gets a fresh table, first set
    // to cell 13 by a click at (30, 60).
    for (int y = -3; y < TGlyphPicture::Height + 3; ++y) {
        for (int x = -3; x < TGlyphPicture::Width + 3; ++x) {
            TExtraGlyphTable table;
            Click(table, 30, 60);
            const TClickResult result = Click(table, x, y);

            // The inside excludes the outer border at 0 and at 114 or 125. On a grid line or
            // outside, cell 13 (column 1, row 2) must remain.
            const bool inside = x > 0 && x < 114 && y > 0 && y < 125;
            // Negative x or y can give a negative remainder here, but such points already fail the
            // inside test, so onGrid only matters for inside points.
            const bool onGrid = x % 19 == 0 || y % 25 == 0;
            const int column = inside && !onGrid ? x / 19 : 1;
            const int row = inside && !onGrid ? y / 25 : 2;
            ASSERT_EQ(result.frame.x0, 19 * column) << "at " << x << ", " << y;
            ASSERT_EQ(result.frame.x1, 19 * column + 19) << "at " << x << ", " << y;
            ASSERT_EQ(result.frame.y0, 25 * row) << "at " << x << ", " << y;
            ASSERT_EQ(result.frame.y1, 25 * row + 25) << "at " << x << ", " << y;
            ASSERT_EQ(result.code,
                      TExtraGlyphTable::Cells()[static_cast<std::size_t>(6 * row + column)].code)
                << "at " << x << ", " << y;
        }
    }
}

TEST(ExtraGlyphTable, FarAwayPointsLeaveSelectionUntouched) {
    TExtraGlyphTable table;
    Click(table, 105, 120);
    // INT_MIN and INT_MAX probe the ends of int, and (-19, -25) divides exactly into column -1,
    // row -1. None of them may select a cell or disturb cell 29.
    for (const auto& [x, y] :
         {std::pair{INT_MIN, INT_MIN}, std::pair{INT_MAX, INT_MAX}, std::pair{INT_MIN, 10},
          std::pair{10, INT_MAX}, std::pair{-19, -25}}) {
        const TClickResult result = Click(table, x, y);
        ExpectFrame(result.frame, 95, 114, 100, 125);
        EXPECT_EQ(result.codeText, " 0xFF") << "at " << x << ", " << y;
    }
}

TEST(ExtraGlyphTable, FirstClickOnGridLineShowsFirstCodeWithoutFrame) {
    TExtraGlyphTable table;
    // (19, 10) lies on the line between columns 0 and 1, so no frame is set. Code still reads the
    // stored 0 as cell index 0 and gives that cell's 0x7B.
    const TClickResult result = Click(table, 19, 10);
    ExpectFrame(result.frame, 0, 0, 0, 0);
    EXPECT_EQ(result.code, 0x7B);
    EXPECT_EQ(result.codeText, " 0x7B");
}

TEST(ExtraGlyphTable, CodeTranslatesOnlyOnce) {
    TExtraGlyphTable table;
    table.HitTest(105, 120);
    EXPECT_EQ(table.PickerSelection().code, 29) << "the hit test stores the cell index";
    EXPECT_EQ(table.Code(), 0xFF);
    // A second call returns 0xFF again: once stored, the value is a code and is not taken as an
    // index a second time.
    EXPECT_EQ(table.Code(), 0xFF);
    EXPECT_EQ(table.PickerSelection().code, 0xFF);
}

// Rebuilt here from the rule and the cells' dot patterns: white, black grid on
// every x that is a multiple of 19 and every y that is a multiple of 25, and
// each set dot a black 2 by 2 square at (19c + 3 + 3dx, 25r + 3 + 3dy).
TEST(ExtraGlyphTable, PictureFollowsGridAndDotPatterns) {
    // Indexed [y][x]. A dot at (dx, dy) covers a 2 by 2 square, so cell 0's top-left dot covers x
    // 3-4 and y 3-4, and the next dot starts at x 6 after a one-pixel gap.
    std::array<std::array<std::uint32_t, TGlyphPicture::Width>, TGlyphPicture::Height> expected;
    for (int y = 0; y < TGlyphPicture::Height; ++y)
        for (int x = 0; x < TGlyphPicture::Width; ++x)
            expected[y][x] = (x % 19 == 0 || y % 25 == 0) ? Black : White;
    for (int index = 0; index < 30; ++index) {
        const int row = index / 6, column = index % 6;
        for (int dy = 0; dy < 7; ++dy)
            for (int dx = 0; dx < 5; ++dx)
                if (TExtraGlyphTable::Cells()[static_cast<std::size_t>(index)]
                        .dots[static_cast<std::size_t>(dy)] &
                    (0x10 >> dx))
                    for (int py = 0; py < 2; ++py)
                        for (int px = 0; px < 2; ++px)
                            expected[25 * row + 3 + 3 * dy + py][19 * column + 3 + 3 * dx + px] =
                                Black;
    }

    const TGlyphPicture picture = TExtraGlyphTable::GlyphPicture();
    // The picture holds three bytes per pixel, so 115 * 126 * 3 = 43470.
    ASSERT_EQ(picture.rgb.size(), 115u * 126u * 3u);
    for (int y = 0; y < TGlyphPicture::Height; ++y)
        for (int x = 0; x < TGlyphPicture::Width; ++x)
            ASSERT_EQ(picture.Pixel(x, y), expected[y][x]) << "pixel " << x << ", " << y;
}

// Each dot read back from the picture at its square's top-left pixel.
TEST(ExtraGlyphTable, PictureShowsTheDatasheetsGlyphs) {
    const TGlyphPicture picture = TExtraGlyphTable::GlyphPicture();
    for (const TDrawnGlyph& glyph : DrawnGlyphs) {
        // For cell 29 (row 4, column 5), the last dot is sampled at x = 95 + 3 + 12 = 110, y = 100
        // + 3 + 18 = 121.
        const int row = glyph.index / 6, column = glyph.index % 6;
        std::array<std::string, 7> shown;
        for (int dy = 0; dy < 7; ++dy)
            for (int dx = 0; dx < 5; ++dx)
                shown[static_cast<std::size_t>(dy)] +=
                    picture.Pixel(19 * column + 3 + 3 * dx, 25 * row + 3 + 3 * dy) == Black ? '#'
                                                                                            : '.';
        EXPECT_EQ(shown, glyph.rows) << "cell " << glyph.index;
    }
}

TEST(ExtraGlyphTable, PictureSpotChecks) {
    const TGlyphPicture picture = TExtraGlyphTable::GlyphPicture();
    // The closing lines x = 114 and y = 125 are the picture's last column and row, so cells in
    // column 5 and row 4 are framed on all sides.
    for (int y = 0; y < TGlyphPicture::Height; ++y)
        EXPECT_EQ(picture.Pixel(114, y), Black) << "last column closes the cells, y " << y;
    for (int x = 0; x < TGlyphPicture::Width; ++x)
        EXPECT_EQ(picture.Pixel(x, 125), Black) << "last row closes the cells, x " << x;
    EXPECT_EQ(picture.Pixel(0, 0), Black);
    EXPECT_EQ(picture.Pixel(114, 0), Black);
    EXPECT_EQ(picture.Pixel(0, 125), Black);
    EXPECT_EQ(picture.Pixel(114, 125), Black);
    EXPECT_EQ(picture.Pixel(1, 1), White);
    EXPECT_EQ(picture.Pixel(3, 3), Black) << "top-left dot of glyph 0";
    EXPECT_EQ(picture.Pixel(5, 3), White) << "the gap after it";
    EXPECT_EQ(picture.Pixel(113, 124), White) << "below and right of the last dot of glyph 29";
    EXPECT_EQ(picture.Pixel(111, 121), Black) << "bottom-right pixel of the last dot of glyph 29";
}

TEST(GlyphPicture, PixelReadsRedGreenBlueInOrder) {
    TGlyphPicture picture;
    picture.rgb.assign(115u * 126u * 3u, 0);
    // (5 * 115 + 7) * 3 = 1746, since rows are 115 pixels of red, green and blue. Pixel(5, 7)
    // reads offset 2430, which is still zero, so x and y are not swapped.
    const std::size_t offset = (5u * 115u + 7u) * 3u;
    picture.rgb[offset] = 0x12;
    picture.rgb[offset + 1] = 0x34;
    picture.rgb[offset + 2] = 0x56;
    EXPECT_EQ(picture.Pixel(7, 5), 0x123456u);
    EXPECT_EQ(picture.Pixel(5, 7), 0u);
}
