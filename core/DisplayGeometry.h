#pragma once
// The common character modules: their rows and columns, which controller
// drives which cells, and where in a controller's display memory (DDRAM)
// each row starts.
//
// A row is made of runs: cells whose DDRAM addresses follow one another from
// the run's start address, as the controller's address counter counts. Most
// rows are one run; the common 16x1 is two (its left half is the controller's
// first line, at 00, its right half the second, at 40). The line addresses a
// user sets are the start addresses of the runs, in this order.
//
// Worked example, 20x4: runs (row 0, columns 0-19, 00), (row 1, 40),
// (row 2, 14), (row 3, 54), all on controller 0; its third row follows its
// first in memory (00 + 20 = 14). The cell at row 2, column 3 is at 14 + 3 = 17,
// and the command to put the cursor there is 0x80 | 0x17 = 0x97.
// 40x4: runs (row 0, 00) and (row 1, 40) on controller 0, (row 2, 00) and
// (row 3, 40) on controller 1, each controller with its own enable line and
// its own 8 CGRAM glyphs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace core {

// Display memory commands.
inline constexpr std::uint8_t SetDdramAddress = 0x80; // | address
inline constexpr std::uint8_t SetCgramAddress = 0x40; // | slot << 3, then the 8 rows

struct TLineRun {
    int row;              // the display's row, from 0 at the top
    int column;           // its first cell, from 0 at the left
    int width;            // cells
    int controller;       // 0, or 1 for the lower half of a 40x4
    std::uint8_t address; // the start address the module is wired for
};

struct TDisplayGeometry {
    std::string_view name; // as the command line takes it: "16x2", "16x1-one-piece"
    int columns, rows;
    int controllers;
    // A controller in one-line mode addresses 00..4F; in two-line mode 00..27
    // and 40..67.
    bool oneLineMode;
    int runCount;
    std::array<TLineRun, 4> runs; // the first runCount, row by row, left to right

    std::span<const TLineRun> Runs() const {
        return {runs.data(), static_cast<std::size_t>(runCount)};
    }
};

// clang-format off
inline constexpr std::array<TDisplayGeometry, 11> DisplayGeometries{{
    // name             cols rows ctrl one-line runs: row, column, width, controller, address
    {"8x1",              8,  1,   1,   true,  1, {{{0, 0,  8, 0, 0x00}}}},
    {"8x2",              8,  2,   1,   false, 2, {{{0, 0,  8, 0, 0x00}, {1, 0,  8, 0, 0x40}}}},
    {"16x1",            16,  1,   1,   false, 2, {{{0, 0,  8, 0, 0x00}, {0, 8,  8, 0, 0x40}}}},
    {"16x1-one-piece",  16,  1,   1,   true,  1, {{{0, 0, 16, 0, 0x00}}}},
    {"16x2",            16,  2,   1,   false, 2, {{{0, 0, 16, 0, 0x00}, {1, 0, 16, 0, 0x40}}}},
    {"16x4",            16,  4,   1,   false, 4, {{{0, 0, 16, 0, 0x00}, {1, 0, 16, 0, 0x40},
                                                   {2, 0, 16, 0, 0x10}, {3, 0, 16, 0, 0x50}}}},
    {"20x2",            20,  2,   1,   false, 2, {{{0, 0, 20, 0, 0x00}, {1, 0, 20, 0, 0x40}}}},
    {"20x4",            20,  4,   1,   false, 4, {{{0, 0, 20, 0, 0x00}, {1, 0, 20, 0, 0x40},
                                                   {2, 0, 20, 0, 0x14}, {3, 0, 20, 0, 0x54}}}},
    {"24x2",            24,  2,   1,   false, 2, {{{0, 0, 24, 0, 0x00}, {1, 0, 24, 0, 0x40}}}},
    {"40x2",            40,  2,   1,   false, 2, {{{0, 0, 40, 0, 0x00}, {1, 0, 40, 0, 0x40}}}},
    {"40x4",            40,  4,   2,   false, 4, {{{0, 0, 40, 0, 0x00}, {1, 0, 40, 0, 0x40},
                                                   {2, 0, 40, 1, 0x00}, {3, 0, 40, 1, 0x40}}}},
}};
// clang-format on

// The geometry a window or command line starts with.
inline constexpr std::size_t DefaultGeometryIndex = 4; // 16x2

std::optional<TDisplayGeometry> GeometryNamed(std::string_view name);

// Whether a run of `width` cells from `address` stays within one memory line
// (00..27 or 40..67 in two-line mode, 00..4F in one-line mode), as every
// module's wiring has it: a run that ran on past the end would show a wrapped
// part on another line.
bool RunFits(const TDisplayGeometry& geometry, std::uint8_t address, int width);

} // namespace core
