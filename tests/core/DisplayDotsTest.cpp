// The display drawn dot for dot, as text and as a picture, against glyphs
// drawn here.

#include "core/DisplayDots.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using core::TCharacterRom;
using core::TDotPixel;

namespace {

// Plans the rows on the named module, which must exist since the optional is dereferenced, and
// records a failure if planning is refused; the empty plan returned then lets the test go on to
// its own checks.
core::TDisplayPlan Planned(TCharacterRom rom, std::string_view geometry,
                           const std::vector<std::string>& rows,
                           std::vector<core::TUserGlyph> glyphs = {}) {
    core::TDisplayConfig config;
    config.rom = rom;
    config.geometry = *core::GeometryNamed(geometry);
    config.glyphs = std::move(glyphs);
    auto plan = core::PlanDisplay(config, rows);
    EXPECT_TRUE(std::holds_alternative<core::TDisplayPlan>(plan));
    return std::holds_alternative<core::TDisplayPlan>(plan) ? std::get<core::TDisplayPlan>(plan)
                                                            : core::TDisplayPlan{};
}

// The first `cells` cells of the preview's first row of cells.
std::string FirstCells(const std::string& preview, std::size_t cells) {
    // A preview row of cells is eight text lines, one per dot row, and each cell is five
    // characters with one space after it, so `cells` cells take cells * 6 - 1 characters of each
    // line: two cells take 11, as in "..... .....".
    std::string lines;
    std::size_t start = 0;
    for (int line = 0; line < 8; ++line) {
        const std::size_t end = preview.find('\n', start);
        lines += preview.substr(start, cells * 6 - 1) + "\n";
        start = end + 1;
    }
    return lines;
}

} // namespace

TEST(DotPreview, DrawsEachGeneratorsCellsAndTheSlotsGlyphs) {
    struct Row {
        const char* name;
        TCharacterRom rom;
        const char* text;
        const char* dots;
    } const rows[] = {
        {"CyrillicDeWithItsDescender", TCharacterRom::Cyrillic, "Дa",
         ".#### .....\n"
         "..#.# .....\n"
         "..#.# .###.\n"
         "..#.# ....#\n"
         ".#..# .####\n"
         "#...# #...#\n"
         "##### .####\n"
         "#...# .....\n"},
        {"A00YenAndTheCyrillicDeInASlot", TCharacterRom::A00, "¥Д",
         "#...# .####\n"
         ".#.#. ..#.#\n"
         "##### ..#.#\n"
         "..#.. ..#.#\n"
         "##### .#..#\n"
         "..#.. #...#\n"
         "..#.. #####\n"
         "..... #...#\n"},
        {"A02DrawsARowLowerAndSoDoesItsSlot", TCharacterRom::A02, "AЯи",
         "..... ..... .....\n"
         "..#.. .#### .....\n"
         ".#.#. #...# .....\n"
         "#...# #...# #...#\n"
         "#...# .#### #..##\n"
         "##### ..#.# #.#.#\n"
         "#...# .#..# ##..#\n"
         "#...# #...# #...#\n"},
    };
    for (const Row& row : rows) {
        const core::TDisplayPlan plan = Planned(row.rom, "8x2", {row.text});
        const std::string preview = core::DotPreview(plan);
        // The expected first line is cells * 6 - 1 characters long, so its length divided by 6,
        // plus one, gives the count back: 11 / 6 + 1 = 2 and 17 / 6 + 1 = 3.
        const std::size_t cells = std::string_view(row.dots).find('\n') / 6 + 1;
        EXPECT_EQ(FirstCells(preview, cells), row.dots) << row.name;
    }
}

TEST(DotPreview, LaysOutCellsAndRowsApartWithBlanksDark) {
    const core::TGlyphRows block{0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};
    // Seven spaces put the glyph in the last of the eight columns of the second row, and its rows
    // of 0x1F light all five dots of each line, so only that cell shows '@'; the two rows of cells
    // are parted by an empty line.
    const core::TDisplayPlan plan =
        Planned(TCharacterRom::A00, "8x2", {"", "       ■"}, {{U'■', block}});
    const std::string preview = core::DotPreview(plan, '@', '-');
    const std::string dark = "----- ----- ----- ----- ----- ----- ----- -----\n";
    const std::string lastLit = "----- ----- ----- ----- ----- ----- ----- @@@@@\n";
    std::string expected;
    for (int line = 0; line < 8; ++line)
        expected += dark;
    expected += "\n";
    for (int line = 0; line < 8; ++line)
        expected += lastLit;
    EXPECT_EQ(preview, expected);
}

TEST(DisplayDots, HasFiveByEightDotsACell) {
    const core::TDisplayPlan plan = Planned(TCharacterRom::Cyrillic, "40x4", {"", "", "", "Д"});
    // A 40x4 is 40 * 5 = 200 dots by 4 * 8 = 32; the fourth row of cells starts at dot row 24,
    // where Д's top row .#### leaves dot 0 dark and lights dot 1. Points off the display read as
    // unlit.
    const core::TDisplayDots dots = core::DisplayDots(plan);
    EXPECT_EQ(dots.width, 200);
    EXPECT_EQ(dots.height, 32);
    EXPECT_FALSE(dots.Lit(0, 24));
    EXPECT_TRUE(dots.Lit(1, 24));
    EXPECT_TRUE(dots.Lit(0, 31)); // the descender in the cursor row
    EXPECT_FALSE(dots.Lit(0, 23));
    EXPECT_FALSE(dots.Lit(-1, 24));
    EXPECT_FALSE(dots.Lit(200, 24));
}

// Default spacing: dots of 3 pixels 1 apart, cells 4 apart, rows 6, margin 4.
TEST(DrawDisplay, PutsEachDotAtItsPixelsWithTheModulesGaps) {
    const core::TDisplayPlan plan = Planned(TCharacterRom::Cyrillic, "8x2", {"", " Д"});
    // Default spacing makes a cell 5 * 3 + 4 = 19 pixels wide and 8 * 3 + 7 = 31 high, so the
    // width is two margins, eight cells and seven cell gaps, 8 + 152 + 28 = 188, and the height 8
    // + 62 + 6 = 76.
    const core::TDisplayPicture picture = core::DrawDisplay(plan, {});
    EXPECT_EQ(picture.width, 2 * 4 + 8 * 19 + 7 * 4);
    EXPECT_EQ(picture.height, 2 * 4 + 2 * 31 + 6);
    // Cell (1, 1) starts at x = 4 + 19 + 4 = 27, y = 4 + 31 + 6 = 41.
    struct Row {
        int x, y;
        TDotPixel pixel;
    } const rows[] = {
        {0, 0, TDotPixel::Background},      {4, 4, TDotPixel::Unlit},
        {6, 6, TDotPixel::Unlit},           {7, 4, TDotPixel::Background},   // between dots
        {23, 4, TDotPixel::Background},     {26, 41, TDotPixel::Background}, // between cells
        {27, 41, TDotPixel::Unlit},         {31, 41, TDotPixel::Lit},        // Д's top row .####
        {33, 43, TDotPixel::Lit},           {34, 41, TDotPixel::Background},
        {27, 41 + 7 * 4, TDotPixel::Lit},   {29, 41 + 7 * 4 + 2, TDotPixel::Lit}, // its descender
        {31, 41 + 7 * 4, TDotPixel::Unlit}, {27, 40, TDotPixel::Background},
        {-1, 0, TDotPixel::Background},     {picture.width, 0, TDotPixel::Background},
    };
    // Dots repeat every 4 pixels, so dot column 1 of cell (1, 1) covers x 31 to 33, x 34 is the
    // gap after it, and dot row 7 starts at 41 + 28 = 69; pixels outside the picture read as
    // background.
    for (const Row& row : rows)
        EXPECT_EQ(picture.Pixel(row.x, row.y), row.pixel) << row.x << ", " << row.y;
}

TEST(CellAt, FindsTheCellUnderAPixelButNotInTheGaps) {
    const core::TDisplayGeometry geometry = *core::GeometryNamed("20x4");
    // Cells repeat every 19 + 4 = 23 pixels across and 31 + 6 = 37 down after the 4-pixel margin,
    // so cell (0, 0) covers x 4 to 22 and y 4 to 34, and the last cell (3, 19) ends at x 459 and y
    // 145; a pixel in a gap, in the margin or past either end gives no cell.
    const core::TDotSpacing spacing;
    struct Row {
        int x, y;
        std::optional<core::TCellPlace> cell;
    } const rows[] = {
        {4, 4, core::TCellPlace{0, 0}},
        {22, 34, core::TCellPlace{0, 0}},
        {23, 4, std::nullopt},
        {27, 4, core::TCellPlace{0, 1}},
        {4, 35, std::nullopt},
        {4, 41, core::TCellPlace{1, 0}},
        {3, 4, std::nullopt},
        {4 + 19 * 23 + 18, 4 + 37 * 3 + 30, core::TCellPlace{3, 19}},
        {4 + 19 * 23 + 19, 4, std::nullopt},
        {4, 4 + 37 * 3 + 31, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(core::CellAt(geometry, spacing, row.x, row.y), row.cell)
            << row.x << ", " << row.y;
}
