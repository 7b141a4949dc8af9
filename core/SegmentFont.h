#pragma once
// Characters as a seven-segment digit shows them: the ten digits, the
// letters a digit can draw in their usual shapes, and a few signs, for
// words such as "Err", "donE" or "PLAY" on a display.

#include "core/SegmentCoder.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

// The lit segments that show `character`, or nullopt for a character no
// seven-segment digit can show (K, M, V, W, X, Z ...). A letter the shapes
// have in one case only is shown in that case ("Y" as y, "b" for "B"); where
// both cases have a shape (C and c, H and h, I and i, U and u) each keeps its
// own. The point is left to SegmentsForText, which puts it on a digit.
std::optional<SegmentStates> SegmentsOf(char32_t character);

// A text as digits, one a character, left to right. A point or comma lights
// the dp of the digit before it; one with no digit of its own before it (at
// the start, or after another point) is a digit with only dp lit.
struct TSegmentText {
    std::vector<SegmentStates> digits;
    // Where it stops: the index, in characters of the text, of the first one
    // no digit can show; nullopt when every character is shown.
    std::optional<std::size_t> unshown;
};
TSegmentText SegmentsForText(std::u32string_view text);

} // namespace core
