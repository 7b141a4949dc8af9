/*
 * Turns a display plan into dots and pixels. CellGlyph picks each cell's glyph: from the CGRAM
 * slots of the cell's controller for slot codes, and from the plan's character ROM otherwise.
 * DisplayDots lays those glyphs into one flat dot grid, which DotPreview prints as text.
 * DrawDisplay instead paints each dot as a square of pixels placed by TDotSpacing. CellAt reverses
 * that pixel layout, so DrawDisplay, PictureWidth, PictureHeight and CellAt all rest on the same
 * margin-plus-pitch arithmetic as CellStart.
 */
#include "core/DisplayDots.h"

#include <algorithm>
#include <cstddef>

namespace core {

namespace {

constexpr int CellDotsAcross = static_cast<int>(GlyphColumnCount);
constexpr int CellDotsDown = static_cast<int>(GlyphRowCount);

constexpr bool DotOf(const TGlyphRows& rows, int dotX, int dotY) {
    // dotX 0 reads bit 4 and dotX 4 reads bit 0, matching the CGRAM row layout.
    return (rows[static_cast<std::size_t>(dotY)] >> (CellDotsAcross - 1 - dotX) & 1) != 0;
}

// Where a cell starts, along one axis: after the margin and the cells and gaps before it.
constexpr int CellStart(int index, int cellSize, int gap, int margin) {
    return margin + index * (cellSize + gap);
}

} // namespace

TGlyphRows CellGlyph(const TDisplayPlan& plan, const TDisplayCell& cell) {
    // Only the CgramSlotCount codes starting at FirstSlotCode are slot glyphs, looked up in the
    // slots of the cell's own controller.
    if (cell.code >= FirstSlotCode && cell.code < FirstSlotCode + CgramSlotCount)
        return plan
            .slots[static_cast<std::size_t>(cell.controller)]
                  [static_cast<std::size_t>(cell.code - FirstSlotCode)]
            .rows;
    // A code the ROM has no glyph for is drawn as an all-dark cell.
    return RomGlyph(plan.rom, cell.code).value_or(TGlyphRows{});
}

bool TDisplayDots::Lit(int x, int y) const {
    // A position outside the grid reads as dark, so callers need no bounds checks.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    return lit[static_cast<std::size_t>(y * width + x)] != 0;
}

TDisplayDots DisplayDots(const TDisplayPlan& plan) {
    const TDisplayGeometry& geometry = plan.geometry;
    // Each cell is 5 dots across and 8 down, so a 16×2 display gives an 80×16 grid.
    TDisplayDots dots{geometry.columns * CellDotsAcross, geometry.rows * CellDotsDown, {}};
    dots.lit.resize(static_cast<std::size_t>(dots.width * dots.height));
    for (int row = 0; row < geometry.rows; ++row)
        for (int column = 0; column < geometry.columns; ++column) {
            const TGlyphRows glyph = CellGlyph(plan, plan.Cell(row, column));
            for (int dotY = 0; dotY < CellDotsDown; ++dotY)
                for (int dotX = 0; dotX < CellDotsAcross; ++dotX)
                    dots.lit[static_cast<std::size_t>((row * CellDotsDown + dotY) * dots.width +
                                                      column * CellDotsAcross + dotX)] =
                        DotOf(glyph, dotX, dotY) ? 1 : 0;
        }
    return dots;
}

std::string DotPreview(const TDisplayPlan& plan, char lit, char unlit) {
    const TDisplayDots dots = DisplayDots(plan);
    std::string text;
    for (int y = 0; y < dots.height; ++y) {
        // A blank line goes between cell rows and a space between cells; a 16-column line is 80
        // dots plus 15 spaces.
        if (y > 0 && y % CellDotsDown == 0)
            text += '\n';
        for (int x = 0; x < dots.width; ++x) {
            if (x > 0 && x % CellDotsAcross == 0)
                text += ' ';
            text += dots.Lit(x, y) ? lit : unlit;
        }
        text += '\n';
    }
    return text;
}

TDotPixel TDisplayPicture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return TDotPixel::Background;
    return pixels[static_cast<std::size_t>(y * width + x)];
}

int PictureWidth(const TDisplayGeometry& geometry, const TDotSpacing& spacing) {
    // Gaps lie only between cells. With margin 2, cell width 10, gap 3 and 16 columns: 4 + 160 +
    // 45 = 209.
    return 2 * spacing.margin + geometry.columns * spacing.CellWidth() +
           (geometry.columns - 1) * spacing.cellGap;
}

int PictureHeight(const TDisplayGeometry& geometry, const TDotSpacing& spacing) {
    return 2 * spacing.margin + geometry.rows * spacing.CellHeight() +
           (geometry.rows - 1) * spacing.rowGap;
}

TDisplayPicture DrawDisplay(const TDisplayPlan& plan, const TDotSpacing& spacing) {
    const TDisplayGeometry& geometry = plan.geometry;
    TDisplayPicture picture{PictureWidth(geometry, spacing), PictureHeight(geometry, spacing), {}};
    // Every pixel starts as background, so margins, gaps and the space between dots stay
    // background.
    picture.pixels.assign(static_cast<std::size_t>(picture.width * picture.height),
                          TDotPixel::Background);
    // Dots are dot pixels wide and start every dotPitch pixels, leaving dotGap background pixels
    // between them.
    const int dotPitch = spacing.dot + spacing.dotGap;
    for (int row = 0; row < geometry.rows; ++row)
        for (int column = 0; column < geometry.columns; ++column) {
            const TGlyphRows glyph = CellGlyph(plan, plan.Cell(row, column));
            const int left =
                CellStart(column, spacing.CellWidth(), spacing.cellGap, spacing.margin);
            const int top = CellStart(row, spacing.CellHeight(), spacing.rowGap, spacing.margin);
            for (int dotY = 0; dotY < CellDotsDown; ++dotY)
                for (int dotX = 0; dotX < CellDotsAcross; ++dotX) {
                    const TDotPixel pixel =
                        DotOf(glyph, dotX, dotY) ? TDotPixel::Lit : TDotPixel::Unlit;
                    const int x0 = left + dotX * dotPitch, y0 = top + dotY * dotPitch;
                    // This fills the dot's square one pixel row at a time; x0 is the dot's left
                    // edge in the picture.
                    for (int y = y0; y < y0 + spacing.dot; ++y)
                        std::fill_n(picture.pixels.begin() + y * picture.width + x0, spacing.dot,
                                    pixel);
                }
        }
    return picture;
}

std::optional<TCellPlace> CellAt(const TDisplayGeometry& geometry, const TDotSpacing& spacing,
                                 int x, int y) {
    const auto indexOn = [](int at, int margin, int cellSize, int gap,
                            int count) -> std::optional<int> {
        // The margin test comes first, so the division never works on a negative offset.
        if (at < margin)
            return std::nullopt;
        const int pitch = cellSize + gap;
        const int index = (at - margin) / pitch;
        // A remainder of cellSize or more falls in the gap after a cell. With margin 2, cell size
        // 10 and gap 3: x = 14 gives 12 / 13 = 0, remainder 12, so it is in the gap; x = 15 gives
        // 13 / 13 = 1, remainder 0, so it is column 1, where CellStart(1) = 15.
        if (index >= count || (at - margin) % pitch >= cellSize)
            return std::nullopt;
        return index;
    };
    const auto column =
        indexOn(x, spacing.margin, spacing.CellWidth(), spacing.cellGap, geometry.columns);
    const auto row =
        indexOn(y, spacing.margin, spacing.CellHeight(), spacing.rowGap, geometry.rows);
    if (!column || !row)
        return std::nullopt;
    // Both axes must hit a cell; a pixel in any gap or margin is no cell.
    return TCellPlace{*row, *column};
}

} // namespace core
