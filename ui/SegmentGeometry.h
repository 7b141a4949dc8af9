#pragma once
// Where the segments of the drawn digit lie on Image1, in picture pixels.

#include "platform/Types.h"

#include <array>

namespace ui {

// As drawn: right and bottom exclusive, the outline the outermost ring.
struct TSegmentRect {
    int left, top, right, bottom;

    // Strictly inside: the left and top outline hit nothing, the right and
    // bottom outline (x = right - 1, y = bottom - 1) belong to the segment.
    constexpr bool Contains(platform::TPoint p) const {
        return left < p.X && p.X < right && top < p.Y && p.Y < bottom;
    }
};

// By segment slot. Bars a, g, d are (26, 12 + 80i, 81, 29 + 80i); the side bars
// f, b, e, c are (4 + 82j, 28 + 80k, 21 + 82j, 93 + 80k), j = 0 left, k = 0 upper.
// clang-format off
inline constexpr std::array<TSegmentRect, 8> SegmentRects{{
    //  left top right bottom    slot segment
    {26, 12, 81, 29},       //  0    a
    {26, 92, 81, 109},      //  1    g
    {26, 172, 81, 189},     //  2    d
    {4, 28, 21, 93},        //  3    f
    {86, 28, 103, 93},      //  4    b
    {4, 108, 21, 173},      //  5    e
    {86, 108, 103, 173},    //  6    c
    {108, 172, 125, 189},   //  7    dp
}};
// clang-format on

// Slots in the order the digit is drawn and a click is tested: the bars
// top to bottom, the left side bars, the right side bars, the decimal point.
inline constexpr std::array<int, 8> SegmentDrawingOrder{0, 1, 2, 3, 5, 4, 6, 7};

} // namespace ui
