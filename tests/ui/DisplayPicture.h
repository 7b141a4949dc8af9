#pragma once
// The display window's picture as a module shows it, drawn here from the
// dots' sizes and places, for the tests to compare the window's with.

#include "platform/Bitmap.h"
#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <vector>

namespace displaypicture {

using platform::RGB;
using platform::TBitmap;
using platform::TColor;
using platform::TPoint;

// The module's colours: a lit dot, an unlit one, the glass around them.
constexpr TColor Lit = RGB(30, 40, 20), Unlit = RGB(132, 170, 30), Glass = RGB(150, 190, 40);
// A dot is 3 pixels square, 1 pixel from the next in its cell; cells are 4
// pixels apart across and 6 down, 4 pixels in from the picture's edge.
constexpr int DotPitch = 4, CellPitchX = 5 * 3 + 4 * 1 + 4, CellPitchY = 8 * 3 + 7 * 1 + 6,
              Edge = 4;
// A cell's dots, from its first dot's corner to its last dot's far edge.
constexpr int CellWidth = 5 * 3 + 4 * 1, CellHeight = 8 * 3 + 7 * 1;

using Art = std::array<const char*, 8>; // a glyph drawn as text, '#' a lit dot

// The Cyrillic generator's Д (E0) with its descender, its sign at 5C (not a
// backslash), and its Ж (A3), which A00 lacks and gets in a CGRAM slot.
constexpr Art De{".####", "..#.#", "..#.#", "..#.#", ".#..#", "#...#", "#####", "#...#"};
constexpr Art Zhe{"#.#.#", "#.#.#", "#.#.#", ".###.", "#.#.#", "#.#.#", "#.#.#", "....."};
constexpr Art Degree{".##..", "#..#.", "#..#.", ".##..", ".....", ".....", ".....", "....."};

struct TDrawnCell {
    int row, column;
    const Art* art;
};

// The whole picture of a display of `columns` by `rows` cells, blank but the
// cells given.
inline TBitmap ExpectedDisplay(int columns, int rows, const std::vector<TDrawnCell>& cells) {
    TBitmap picture = TBitmap::Filled(2 * Edge + columns * CellPitchX - 4,
                                      2 * Edge + rows * CellPitchY - 6, Glass);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Art* art = nullptr;
            for (const TDrawnCell& cell : cells)
                if (cell.row == row && cell.column == column)
                    art = cell.art;
            for (int dotRow = 0; dotRow < 8; ++dotRow)
                for (int dot = 0; dot < 5; ++dot) {
                    const bool lit =
                        art &&
                        (*art)[static_cast<std::size_t>(dotRow)][static_cast<std::size_t>(dot)] ==
                            '#';
                    const int left = Edge + column * CellPitchX + dot * DotPitch;
                    const int top = Edge + row * CellPitchY + dotRow * DotPitch;
                    for (int y = top; y < top + 3; ++y)
                        for (int x = left; x < left + 3; ++x)
                            picture.SetPixel(x, y, lit ? Lit : Unlit);
                }
        }
    return picture;
}

// A cell's first picture pixel, at its first dot's top-left corner.
constexpr TPoint CellCorner(int row, int column) {
    return {Edge + column * CellPitchX, Edge + row * CellPitchY};
}

// The centre of a cell's picture.
constexpr TPoint CellCentre(int row, int column) {
    return {CellCorner(row, column).X + 9, CellCorner(row, column).Y + 15};
}

} // namespace displaypicture
