#pragma once
// User-defined glyphs on the command line: drawings in, row bytes out, and back.

#include "core/CgramGlyph.h"

#include <span>
#include <string>
#include <string_view>

namespace cli {

// The glyph a drawing shows (see core/CgramGlyph.h), or a usage error that
// names `glyph` (e.g. "glyph 2"), the row and the column. `firstLine`, when
// not 0, is the file line of the drawing's first row, named as well.
core::TGlyphRows GlyphOfArt(std::string_view command, std::string_view glyph, std::string_view art,
                            std::size_t firstLine = 0);

// cgram ART... | cgram --file FILE | cgram --dots BYTES...
std::string RunCgram(std::span<const std::string> args);

} // namespace cli
