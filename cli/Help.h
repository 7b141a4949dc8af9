#pragma once
// The text of --help, and the line lengths as its messages name them.

#include "core/LcdTextEncoder.h"

#include <string>

namespace cli {

// The longest line, as much as the encoder takes.
inline constexpr int DefaultLineLength = core::LineLengths.back();

// "8, 12, 16, 20, 24 or 40": the line lengths the window's chooser offers.
std::string LineLengthList();

// "8x1, 8x2, ... 40x4": the display sizes that display --size takes.
std::string GeometryList();

std::string Help();

} // namespace cli
